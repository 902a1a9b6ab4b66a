#include "town/MacroBlockPopup.h"

#include "data/view/Translator.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "shell/view/WidgetKit.h"
#include "town/StoreBrakerModel.h"

namespace View {
namespace {

using PopupPrefabs::AddLabel;
using PopupPrefabs::Child;

constexpr UI::Colour InkColour{0.29f, 0.2f, 0.06f, 1};
constexpr UI::Colour CodeColour{1, 0.92f, 0.55f, 1};
constexpr int Width = 640;
constexpr int Height = 560;
constexpr float TextColumn = 0;

Engine::GameObject& picture(Engine::GameObject& parent, const std::string& name, const std::string& sprite, int width,
    int height, float x, float y, int depth)
{
    Engine::GameObject& object = Child(parent, name);
    object.GetTransform().SetLocalPosition({x, y, 0});
    auto& image = object.AddComponent<UI::Sprite>();
    image.SetSpriteName(sprite);
    image.SetDimensions(width, height);
    image.SetDepth(depth);
    return object;
}

} // namespace

void MacroBlockPopup::Build(Engine::GameObject& root)
{
    Engine::GameObject& body = PopupPrefabs::MakeFrame(root, Width, Height);
    auto& popup = root.AddComponent<MacroBlockPopup>();

    UI::Label& title = AddLabel(body, "Title", 36, InkColour, 440);
    title.GetTransform().SetLocalPosition({TextColumn, 226, 0});
    title.Owner().AddComponent<Translator>().TextKey = "MacroBlockTitle";
    UI::Label& message = AddLabel(body, "Message", 22, InkColour, 460);
    message.GetTransform().SetLocalPosition({TextColumn, 125, 0});
    message.Owner().AddComponent<Translator>().TextKey = "MacroBlockMessage";

    Engine::GameObject& codePlate = picture(body, "NumberPlate", "ui_popup_code_plate", 300, 100, TextColumn, -20, 2);
    AddLabel(codePlate, NumberName, 64, CodeColour, 280).GetTransform().SetLocalPosition({0, 4, 0});
    Engine::GameObject& plate = picture(body, "InputPlate", "ui_popup_input_plate", 300, 90, TextColumn, -115, 2);
    auto& input = Child(plate, InputName).AddComponent<UI::TextField>();
    input.SetDimensions(280, 70);
    input.SetFontName(WidgetKit::TitleFont);
    input.SetFontSize(52);
    input.SetColour(InkColour);
    input.SetAlignment(UI::Label::Alignment::Center);
    input.SetCharacterLimit(InputLength);
    input.SetDepth(3);
    input.AddOnSubmit([&popup] { popup.Submit(); });
    PopupPrefabs::AddButton(body, "SubmitButton", PopupPrefabs::ConfirmButtonSprite, TextColumn, -212, "PopupOK", false,
        [&popup] { popup.Submit(); });
}

void MacroBlockPopup::Show()
{
    Model::StoreBrakerModel& model = Model::StoreBrakerModel::Instance();
    if (!model.IsMacroBlockShowing() && Open()) {
        model.MacroBlockShown();
    }
}

bool MacroBlockPopup::IsShowing()
{
    return Model::StoreBrakerModel::Instance().IsMacroBlockShowing();
}

bool MacroBlockPopup::Open()
{
    return PopupManager::instance().CreatePopup(
               PopupEnums::PopupType::MacroBlockPopup, PopupEnums::PopupAddType::Overlap)
        != nullptr;
}

void MacroBlockPopup::InitializePopup()
{
    StandardSetup();
    ePopupType = PopupEnums::PopupType::MacroBlockPopup;
    Number = PopupPrefabs::FindLabel(Owner(), NumberName);
    if (Engine::GameObject* input = PopupPrefabs::FindChild(Owner(), InputName)) {
        Input = input->GetComponent<UI::TextField>();
    }
}

void MacroBlockPopup::StartPopup()
{
    m_shouldClose = false;
    curNumber = Model::StoreBrakerModel::DrawMacroBlockCode();
    if (Number != nullptr) {
        Number->SetText(std::to_string(curNumber));
    }
}

void MacroBlockPopup::Submit()
{
    if (m_shouldClose || Input == nullptr || !Model::StoreBrakerModel::IsMacroBlockCode(Input->Text(), curNumber)) {
        return;
    }
    m_shouldClose = true;
    Model::StoreBrakerModel::Instance().MacroBlockClosed();
    PopupBase::ClosePopup();
}

void MacroBlockPopup::OnDestroy()
{
    Model::StoreBrakerModel::Instance().MacroBlockClosed();
}

void MacroBlockPopup::ClosePopup()
{
    if (m_shouldClose) {
        PopupBase::ClosePopup();
    }
}

} // namespace View
