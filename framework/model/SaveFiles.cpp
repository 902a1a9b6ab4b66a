#include "framework/model/SaveFiles.h"

#include "platform/crypto/Crypto.h"

namespace QMModel {

using Platform::Crypto;

SaveFiles::SaveFiles(std::unique_ptr<Platform::FileSystem> files)
    : m_files(std::move(files))
{
}

bool SaveFiles::HoldsASave() const
{
    for (const std::string* name : {&SaveFileName, &JournalFileName, &getBackupSaveFileName(), &ReplacedFileName}) {
        if (Exists(*name)) {
            return true;
        }
    }
    return false;
}

const std::string& SaveFiles::getBackupSaveFileName()
{
    static const std::string name = "qmfwsvf.dat.last";
    return name;
}

std::string SaveFiles::Digest(std::span<const std::uint8_t> image)
{
    return Crypto::Hex(Crypto::Sha256(image));
}

std::vector<std::uint8_t> SaveFiles::ReadChecked(const std::string& name) const
{
    std::vector<std::uint8_t> image = m_files->Read(name);
    const std::string digestFile = DigestFileName(name);
    if (m_files->Exists(digestFile)) {
        const std::vector<std::uint8_t> kept = m_files->Read(digestFile);
        const std::string digest = Digest(image);
        if (std::string(kept.begin(), kept.end()) != digest) {
            throw SaveFileDamaged(name + " does not match its digest");
        }
    }
    return image;
}

void SaveFiles::WriteJournal(std::span<const std::uint8_t> image)
{
    const std::string digestFile = DigestFileName(JournalFileName);
    // One left by an earlier save that stopped part-way belongs to another image.
    m_files->Delete(digestFile);
    m_files->Write(JournalFileName, image);
    m_files->Sync(JournalFileName);
    m_files->Write(digestFile, Crypto::AsBytes(Digest(image)));
    m_files->Sync(digestFile);
}

void SaveFiles::PutJournalInPlace()
{
    if (m_files->Exists(SaveFileName)) {
        // While the save file still holds the old image its side file goes first, so that it fails and the
        // journal, by then without one, loads; the replaced file is the last source and may lag meanwhile.
        moveDigest(SaveFileName, ReplacedFileName);
        moveDigest(JournalFileName, SaveFileName);
        m_files->Replace(JournalFileName, SaveFileName, ReplacedFileName);
    } else {
        moveDigest(JournalFileName, SaveFileName);
        m_files->Rename(JournalFileName, SaveFileName);
        m_files->SyncFolder();
    }
}

void SaveFiles::KeepLastLoaded()
{
    const std::string& copy = getBackupSaveFileName();
    const std::vector<std::uint8_t> image = ReadChecked(SaveFileName);
    // Without a side file while the copy changes, so it is taken as it is, old or new.
    m_files->Delete(DigestFileName(copy));
    m_files->WriteDurably(copy, image);
    m_files->WriteDurably(DigestFileName(copy), Crypto::AsBytes(Digest(image)));
}

std::string SaveFiles::KeepAside(const std::string& name)
{
    static const std::string suffixes[] = {DigestFileName("")};
    return m_files->KeepAside(name, suffixes);
}

void SaveFiles::moveDigest(const std::string& from, const std::string& to)
{
    if (m_files->Exists(DigestFileName(from))) {
        m_files->Rename(DigestFileName(from), DigestFileName(to));
    } else {
        m_files->Delete(DigestFileName(to));
    }
}

} // namespace QMModel
