#include "town/MacroBlockPopup.h"

#include <functional>

#include "data/view/Translator.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "shell/popup/PopupManager.h"
#include "shell/popup/PopupPrefabs.h"
#include "town/StoreBrakerModel.h"

namespace View {
namespace {

using PopupPrefabs::AddLabel;
using PopupPrefabs::Child;

constexpr UI::Colour InkColour{0.29f, 0.2f, 0.06f, 1};
constexpr UI::Colour CodeColour{1, 0.92f, 0.55f, 1};
constexpr UI::Colour KeyColour{0.36f, 0.22f, 0.08f, 1};
constexpr int Width = 960;
constexpr int Height = 560;
// The texts and the number on the left, the keypad on the right.
constexpr float TextColumn = -220;
constexpr float KeyColumns[] = {110, 230, 350};
constexpr float KeyRows[] = {150, 40, -70, -180};
constexpr int KeySize = 100;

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

void key(Engine::GameObject& pad, const std::string& name, const std::string& sprite, const std::string& caption,
    float x, float y, std::function<void()> press)
{
    Engine::GameObject& object = picture(pad, name, sprite, KeySize, KeySize, x, y, 4);
    object.AddComponent<QMViewController::QMButton>().AddOnClick(std::move(press));
    if (!caption.empty()) {
        UI::Label& label = AddLabel(object, "Caption", 48, KeyColour, KeySize);
        label.SetText(caption);
        label.SetDepth(5);
        label.GetTransform().SetLocalPosition({0, 4, 0});
    }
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

    Engine::GameObject& plate = picture(body, "NumberPlate", "ui_popup_code_plate", 300, 100, TextColumn, -20, 2);
    AddLabel(plate, NumberName, 64, CodeColour, 280).GetTransform().SetLocalPosition({0, 4, 0});
    Engine::GameObject& field = picture(body, "InputPlate", "ui_popup_input_plate", 300, 90, TextColumn, -115, 2);
    AddLabel(field, InputName, 52, InkColour, 280).GetTransform().SetLocalPosition({0, 3, 0});
    PopupPrefabs::AddButton(body, "SubmitButton", PopupPrefabs::ConfirmButtonSprite, TextColumn, -212, "PopupOK", false,
        [&popup] { popup.Submit(); });

    Engine::GameObject& pad = Child(body, "Keypad");
    for (int digit = 1; digit <= 9; ++digit) {
        const char typed = static_cast<char>('0' + digit);
        key(pad, std::string("Key") + typed, "ui_popup_key", std::string(1, typed), KeyColumns[(digit - 1) % 3],
            KeyRows[(digit - 1) / 3], [&popup, typed] { popup.Type(typed); });
    }
    key(pad, "KeyErase", "ui_popup_key_erase", "", KeyColumns[0], KeyRows[3], [&popup] { popup.Erase(); });
    key(pad, "Key0", "ui_popup_key", "0", KeyColumns[1], KeyRows[3], [&popup] { popup.Type('0'); });
}

void MacroBlockPopup::Show()
{
    Model::StoreBrakerModel::Instance().ShowMacroBlock();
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
    Input = PopupPrefabs::FindLabel(Owner(), InputName);
}

void MacroBlockPopup::StartPopup()
{
    m_shouldClose = false;
    curNumber = Model::StoreBrakerModel::DrawMacroBlockCode();
    if (Number != nullptr) {
        Number->SetText(std::to_string(curNumber));
    }
    showInput();
}

void MacroBlockPopup::Type(char digit)
{
    if (m_typed.size() < InputLength) {
        m_typed += digit;
        showInput();
    }
}

void MacroBlockPopup::Erase()
{
    if (!m_typed.empty()) {
        m_typed.pop_back();
        showInput();
    }
}

void MacroBlockPopup::showInput()
{
    if (Input != nullptr) {
        Input->SetText(m_typed);
    }
}

void MacroBlockPopup::Submit()
{
    if (m_shouldClose || !Model::StoreBrakerModel::IsMacroBlockCode(m_typed, curNumber)) {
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
