#pragma once

#include "data/link/PlayerRecordLink.h"
#include "shell/link/ButtonSoundLink.h"
#include "shell/link/CommonRequestLink.h"
#include "shell/link/PopupLink.h"
#include "town/link/ShellTownLink.h"
#include "town/link/StoreBrakerTimingLink.h"

namespace App {

// The links of the framework and the shell to the layers above them, installed for the life of this object. The
// battle tower's, the world raid's, the shop's and the online services' stay Null until those are built.
class ShellLinks {
public:
    ShellLinks() = default;
    ShellLinks(const ShellLinks&) = delete;
    ShellLinks& operator=(const ShellLinks&) = delete;

private:
    template <class I, class N> using Use = QMModel::LinkUse<I, N>;

    Shell::PopupLink m_popups;
    Shell::CommonRequestLink m_commonRequest;
    Shell::ButtonSoundLink m_buttonSound;
    Model::PlayerRecordLink m_playerRecord;
    Model::StoreBrakerTimingLink m_storeBrakerTiming;
    Model::ShellTownLink m_town;

    Use<QMModel::IPopupLink, QMModel::NullPopupLink> m_popupsUse{QMModel::PopupLink, m_popups};
    Use<QMModel::ICommonRequestLink, QMModel::NullCommonRequestLink> m_commonRequestUse{
        QMModel::CommonRequestLink, m_commonRequest};
    Use<QMViewController::IButtonSoundLink, QMViewController::NullButtonSoundLink> m_buttonSoundUse{
        QMViewController::ButtonSoundLink, m_buttonSound};
    Use<QMModel::IPlayerRecordLink, QMModel::NullPlayerRecordLink> m_playerRecordUse{
        QMModel::PlayerRecordLink, m_playerRecord};
    Use<QMViewController::IStoreBrakerTimingLink, QMViewController::NullStoreBrakerTimingLink> m_storeBrakerTimingUse{
        QMViewController::StoreBrakerTimingLink, m_storeBrakerTiming};
    Use<Shell::IShellTownLink, Shell::NullShellTownLink> m_townUse{Shell::ShellTownLink, m_town};
};

} // namespace App
