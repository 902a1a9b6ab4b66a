#include "framework/model/SaveFiles.h"

namespace QMModel {

SaveFiles::SaveFiles(std::unique_ptr<Platform::FileSystem> files)
    : m_files(std::move(files))
{
}

const std::string& SaveFiles::getBackupSaveFileName()
{
    static const std::string name = "qmfwsvf.dat.last";
    return name;
}

void SaveFiles::WriteJournal(std::span<const std::uint8_t> image)
{
    m_files->Write(JournalFileName, image);
    m_files->Sync(JournalFileName);
}

void SaveFiles::PutJournalInPlace()
{
    if (m_files->Exists(SaveFileName)) {
        m_files->Replace(JournalFileName, SaveFileName, ReplacedFileName);
    } else {
        m_files->Rename(JournalFileName, SaveFileName);
        m_files->SyncFolder();
    }
}

void SaveFiles::KeepLastLoaded()
{
    m_files->WriteDurably(getBackupSaveFileName(), m_files->Read(SaveFileName));
}

} // namespace QMModel
