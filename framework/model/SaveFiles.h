#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/FileSystem.h"

namespace QMModel {

// The image in a save file does not match the digest kept beside it.
class SaveFileDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The save manager's files: the save file, its journal, the copy of the last save file that loaded and the file
// a journal replaced. An image goes to the journal first, synced, and only then is renamed over the save file, so
// a crash at any step leaves the previous or the new image whole under a name the loader tries.
//
// The cipher has no integrity check, so each file written here gets a side file (DigestFileName) with the SHA-256
// of its image, written and synced with it; the image bytes stay as they are. A side file that is there must
// match; a file without one (an older save, a download) is taken as it is. Side files move before their files, so
// that after a crash at any step the newest whole image the loader reaches is unchecked or matches its own.
// Failures throw Platform::FileError.
class SaveFiles {
public:
    static inline const std::string SaveFileName = "qmfwsvf.dat";
    static inline const std::string JournalFileName = SaveFileName + ".journal";
    // Written when a journal replaces a save file; the loader's last source.
    static inline const std::string ReplacedFileName = SaveFileName + "_bak";

    explicit SaveFiles(std::unique_ptr<Platform::FileSystem> files);

    // The copy of the last save file that loaded.
    static const std::string& getBackupSaveFileName();
    // The side file of `name`: the SHA-256 of its image, in hexadecimal.
    static std::string DigestFileName(const std::string& name) { return name + ".digest"; }
    static std::string Digest(std::span<const std::uint8_t> image);

    bool Exists(const std::string& name) const { return m_files->Exists(name); }
    // Whether any file a load tries is there: a game was saved here.
    bool HoldsASave() const;
    // The bytes as they are on the disk, unchecked.
    std::vector<std::uint8_t> Read(const std::string& name) const { return m_files->Read(name); }
    // The image of `name`; throws SaveFileDamaged when its side file is there and does not match it.
    std::vector<std::uint8_t> ReadChecked(const std::string& name) const;

    // Creates the journal anew with the image and its side file and puts both on the disk.
    void WriteJournal(std::span<const std::uint8_t> image);
    // The journal becomes the save file; a save file already there becomes the replaced file. Side files follow.
    void PutJournalInPlace();
    // The last-loaded copy becomes the save file's content, in one step, so the old copy stands until then.
    void KeepLastLoaded();
    // Moves a file that did not load, and its side file, out of every load source's way; returns its new name.
    std::string KeepAside(const std::string& name);

private:
    // The side file of `from` becomes that of `to`; without one, `to` loses its own.
    void moveDigest(const std::string& from, const std::string& to);

    std::unique_ptr<Platform::FileSystem> m_files;
};

} // namespace QMModel
