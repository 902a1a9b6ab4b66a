/*
 * Fills a popup with a row of title icons and one large banner whose touch opens the store.
 * InitializePopup binds the children, then StartPopup gives each listed title a cell and draws the
 * first banner at random. Later changes of title go through SetBanner, which keeps banner, name
 * plate and m_curType together, and TouchBanner builds the link from m_curType.
 */
#include "shop/promotion/InterstitialPopup.h"

#include <string>

#include "data/CommonStatus.h"
#include "data/text/LocaleManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "platform/device/Device.h"
#include "platform/random/Random.h"
#include "shell/popup/PopupManager.h"
#include "shop/promotion/PromotedTitles.h"

namespace View {
namespace {

using Lang = Model::SupportedLanguages;

// Child names below Body/Logos. The order matters: m_logos is filled in the same order, SetBanner
// compares the two by index, and it reaches Logo2 as index 5.
constexpr const char* Logos[] = {"Logo1_ko", "Logo1_zhHans", "Logo1_zhHant", "Logo1_ja", "Logo1_en", "Logo2",
    "Logo4_ko", "Logo4_en", "Logo5_ko", "Logo5_en", "Logo6_ko", "Logo6_en"};

bool isChineseOrJapanese(Lang lang)
{
    return lang == Lang::CN_Simplified || lang == Lang::CN_Traditional || lang == Lang::Japanese;
}

// The name plate of a title in a language, none when the title has none there.
std::string logoOf(int type, Lang lang)
{
    switch (type) {
    case 1:
        switch (lang) {
        case Lang::Korean:
            return "Logo1_ko";
        case Lang::CN_Simplified:
            return "Logo1_zhHans";
        case Lang::CN_Traditional:
            return "Logo1_zhHant";
        case Lang::Japanese:
            return "Logo1_ja";
        default:
            return "Logo1_en";
        }
    case 2:
        return "Logo2";
    case 4:
    case 5:
    case 6: {
        // Title 4 gives Logo4_ko in Korean and Logo4_en in English; Chinese and Japanese give an
        // empty name, which matches no entry of Logos.
        const std::string prefix = "Logo" + std::to_string(type);
        if (lang == Lang::Korean) {
            return prefix + "_ko";
        }
        return isChineseOrJapanese(lang) ? "" : prefix + "_en";
    }
    default:
        return "";
    }
}

// The plate of title 2 is drawn per language.
std::string secondTitlePlate(Lang lang)
{
    switch (lang) {
    case Lang::Korean:
        return "ui_promo_logo2_kr";
    case Lang::CN_Simplified:
    case Lang::CN_Traditional:
        return "ui_promo_logo2_tw";
    case Lang::Japanese:
        return "ui_promo_logo2_jp";
    default:
        return "ui_promo_logo2_en";
    }
}

} // namespace

InterstitialPopup* InterstitialPopup::m_instance = nullptr;

void InterstitialPopup::RegisterTemplate()
{
    Layout::Register(PopupEnums::PopupPath(PopupEnums::PopupType::InterstitialPopup),
        [](Engine::GameObject& root) { root.AddComponent<InterstitialPopup>(); });
}

void InterstitialPopup::Show()
{
    // States up to and including 20 open nothing.
    if (Model::CommonStatus::Instance().TutorialState() <= 20) {
        return;
    }
    PopupManager::instance().CreatePopup(PopupEnums::PopupType::InterstitialPopup, PopupEnums::PopupAddType::Overlap);
}

std::vector<int> InterstitialPopup::ListedTitles()
{
    // Title types in the order of the cells, so cell 1 shows title 2. With the extra three there
    // are seven, as many as m_cells holds; a longer list would lose its tail.
    std::vector<int> titles = {0, 2, 1, 3};
    const Lang lang = Model::LocaleManager::CurrentLanguage();
    if (lang == Lang::Korean || lang == Lang::English) {
        titles.insert(titles.end(), {4, 5, 6});
    }
    return titles;
}

void InterstitialPopup::InitializePopup()
{
    StandardSetup();
    BannerImage = &UI::Layout::Bind<UI::Sprite>(*this, "Body/BannerImage");
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/BannerImage").AddOnClick([this] { TouchBanner(); });
    UI::Layout::Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    for (const char* logo : Logos) {
        m_logos.push_back(&UI::Layout::Bind<UI::Sprite>(*this, std::string("Body/Logos/") + logo).Owner());
    }
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i] = &UI::Layout::Bind<UI::Sprite>(*this, "Body/Cell" + std::to_string(i)).Owner();
    }
}

void InterstitialPopup::StartPopup()
{
    m_instance = this;
    const std::vector<int> titles = ListedTitles();
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        // With four titles, cells 4 to 6 are hidden and get no handler.
        m_cells[i]->SetActive(i < titles.size());
        if (i >= titles.size()) {
            continue;
        }
        const int type = titles[i];
        m_cells[i]->GetComponent<UI::Sprite>()->SetSpriteName(PromotedTitles::Get(type).Icon);
        // The type is captured by value, since each cell must keep its own title after the loop
        // has moved on.
        m_cells[i]->GetComponent<QMViewController::QMButton>()->AddOnClick([this, type] { SetBanner(type); });
    }
    // The template shows title 0 until another is drawn.
    m_curType = 0;
    // The draw is a position in the list, so 1 gives title 2. Position 0 gives title 0, for which
    // SetBanner returns at once and the template's picture stays.
    SetBanner(titles[static_cast<std::size_t>(Platform::Random::Instance().Range(0, static_cast<int>(titles.size())))]);
}

void InterstitialPopup::SetBanner(int type)
{
    if (type == m_curType) {
        return;
    }
    const Lang lang = Model::LocaleManager::CurrentLanguage();
    const std::string logo = logoOf(type, lang);
    // At most one plate matches. Titles 0 and 3 have an empty name, so every plate is hidden for
    // them.
    for (std::size_t i = 0; i < m_logos.size(); ++i) {
        m_logos[i]->SetActive(logo == Logos[i]);
    }
    if (type == 2) {
        // Logo2 is one object for all languages, so its picture is changed here instead of
        // switching objects.
        m_logos[5]->GetComponent<UI::Sprite>()->SetSpriteName(secondTitlePlate(lang));
    }
    BannerImage->SetSpriteName(PromotedTitles::Get(type).Banner);
    m_curType = type;
}

void InterstitialPopup::TouchBanner()
{
    Platform::Device::Instance().OpenStoreLink(PromotedTitles::StoreLink(m_curType));
}

void InterstitialPopup::ClosePopup()
{
    PopupBase::ClosePopup();
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

void InterstitialPopup::OnDestroy()
{
    // Covers a popup that is destroyed without going through ClosePopup.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

} // namespace View
