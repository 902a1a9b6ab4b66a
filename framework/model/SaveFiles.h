#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/files/FileSystem.h"

namespace QMModel {

// The save manager's files: the save file, its journal, the copy of the last save file that loaded and the file
// a journal replaced. An image goes to the journal first, synced, and only then is renamed over the save file, so
// a crash at any step leaves the previous or the new image whole under a name the loader tries.
// Failures throw Platform::FileError.
class SaveFiles {
public:
    static inline const std::string SaveFileName = "qmfwsvf.dat";
    static inline const std::string JournalFileName = SaveFileName + ".journal";
    // Written when a journal replaces a save file; never read.
    static inline const std::string ReplacedFileName = SaveFileName + "_bak";

    explicit SaveFiles(std::unique_ptr<Platform::FileSystem> files);

    // The copy of the last save file that loaded, the loader's last resort.
    static const std::string& getBackupSaveFileName();

    bool Exists(const std::string& name) const { return m_files->Exists(name); }
    std::vector<std::uint8_t> Read(const std::string& name) const { return m_files->Read(name); }

    // Creates the journal anew with the image and puts it on the disk.
    void WriteJournal(std::span<const std::uint8_t> image);
    // The journal becomes the save file; a save file already there becomes the replaced file.
    void PutJournalInPlace();
    // The last-loaded copy becomes the save file's content, in one step, so the old copy stands until then.
    void KeepLastLoaded();

private:
    std::unique_ptr<Platform::FileSystem> m_files;
};

} // namespace QMModel
