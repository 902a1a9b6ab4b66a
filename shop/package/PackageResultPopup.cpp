/*
 * Shows the rewards of a package just granted, with a label on each reward telling whether it has
 * been given or is still to come. Show fills the new component's fields after open returns, and
 * Start draws from them, so Start must not run before Show is done. Single packs use the plain
 * layout without those labels.
 */
#include "shop/package/PackageResultPopup.h"

#include <string>

#include "data/text/LanguageFreeText.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/text/StringFormat.h"
#include "shop/PackageViewRules.h"
#include "shop/PurchaseModel.h"

namespace View {
namespace {

using PopupType = Model::PackagePopupType;

} // namespace

PackageResultPopup* PackageResultPopup::m_instance = nullptr;

PackageResultPopup* PackageResultPopup::open(PopupType type, const char* parent)
{
    Engine::GameObject* view = Make(PrefabPath, parent);
    PackageResultPopup* popup = view != nullptr ? view->GetComponent<PackageResultPopup>() : nullptr;
    if (popup != nullptr) {
        popup->m_type = type;
    }
    return popup;
}

bool PackageResultPopup::Show(const Model::PackageModel::PackageDesc& desc, bool newPurchase)
{
    // ClosePopup clears m_instance at once through OnClosing, so the old result can fade out while
    // the new one opens.
    if (m_instance != nullptr) {
        m_instance->ClosePopup();
    }
    if (PackageResultPopup* popup = open(PopupType::Default, OfferParent)) {
        popup->m_curPackage = desc;
        popup->m_newPurchasing = newPurchase;
    }
    return true;
}

void PackageResultPopup::Show(PopupType type)
{
    // DungeonDeco1 is turned away here as well as the default type; only the two single packs have
    // a result of this form.
    if (type == PopupType::SingleWorldRaidTicket || type == PopupType::SingleCoin) {
        open(type, RaidParent);
    }
}

void PackageResultPopup::Awake()
{
    PackageViewBase::Awake();
    using UI::Layout::Bind;
    m_contents.Bind(*this);
    // The blocks exist only in the four-reward layout, one over each reward, with the label nested
    // inside its block.
    for (std::size_t i = 0; i < Blocks.size(); ++i) {
        const std::string n = std::to_string(i);
        Blocks[i] = &Bind<UI::Sprite>(*this, "Body/Items4/Block" + n).Owner();
        BlockLabels[i] = &Bind<UI::Label>(*this, "Body/Items4/Block" + n + "/BlockLabel");
    }
    Bind<QMViewController::QMButton>(*this, "Body/OkButton").AddOnClick([this] { Ok(); });
}

void PackageResultPopup::Start()
{
    m_instance = this;
    PackageViewBase::Start();
    if (m_type != PopupType::Default) {
        showSingle();
    } else if (m_curPackage) {
        showFour(*m_curPackage);
    }
}

void PackageResultPopup::showFour(const Model::PackageModel::PackageDesc& desc)
{
    m_contents.ShowFour(desc);
    // The states depend on the package and on whether this is a new purchase, which is why Show
    // stores m_newPurchasing before Start.
    const std::array<Model::PackageViewRules::Block, 4> blocks
        = Model::PackageViewRules::ResultBlocks(desc.Item, m_newPurchasing);
    for (std::size_t i = 0; i < Blocks.size(); ++i) {
        const Model::PackageViewRules::Block block = blocks[i];
        Blocks[i]->SetActive(block != Model::PackageViewRules::Block::Hidden);
        // A hidden block keeps its old text. Of the visible ones, Given gets the "PackageGiven"
        // text and any other state "PackageWillGiven".
        if (block != Model::PackageViewRules::Block::Hidden) {
            BlockLabels[i]->SetText(Model::LanguageFreeText(
                block == Model::PackageViewRules::Block::Given ? "PackageGiven" : "PackageWillGiven")
                                        .Get());
        }
    }
}

void PackageResultPopup::showSingle()
{
    m_contents.ShowSingle(m_type == PopupType::SingleCoin);
}

void PackageResultPopup::OnClosing()
{
    // A raid result can open over this one and take over m_instance in its Start; closing the
    // older view must then leave the pointer as it is.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void PackageResultPopup::OnDestroy()
{
    OnClosing();
}

} // namespace View
