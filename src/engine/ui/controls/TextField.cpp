#include "engine/ui/controls/TextField.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr double BlinkSeconds = 1.06;

/// The first `room` printable characters.
std::string printable(std::string_view text, std::size_t room)
{
    std::string kept;
    for (std::size_t at = 0; at < text.size() && room > 0;) {
        if (const char32_t character = Utf8::Next(text, at); character >= U' ' && character != U'\x7f') {
            Utf8::Append(kept, character);
            --room;
        }
    }
    return kept;
}

std::size_t roomFor(int limit)
{
    return limit > 0 ? static_cast<std::size_t>(limit) : std::string::npos;
}

} // namespace

void TextField::Describe(Fields<TextField>& fields)
{
    fields.Inherit<Control>();
    fields.Optional("text", &TextField::text);
    fields.Optional("characterLimit", &TextField::characterLimit);
    fields.Optional("label", &TextField::label);
    fields.Optional("placeholder", &TextField::placeholder);
    fields.Optional("caret", &TextField::caret);
    fields.Optional("onValueChanged", &TextField::OnValueChanged);
    fields.Optional("onEndEdit", &TextField::OnEndEdit);
}

void TextField::SetText(std::string_view value)
{
    const std::string old = text;
    SetTextSilently(value);
    if (text != old)
        OnValueChanged.Raise(text);
}

void TextField::SetTextSilently(std::string_view value)
{
    const std::size_t charactersBefore = Utf8::Length(value.substr(0, caretOffset));
    text = printable(value, roomFor(characterLimit));
    caretOffset = Utf8::Prefix(text, charactersBefore).size();
    show();
}

void TextField::SetCharacterLimit(int limit)
{
    characterLimit = limit;
    SetTextSilently(text);
}

void TextField::OnPointerDown(const Pointer& pointer)
{
    Control::OnPointerDown(pointer);
    if (!editing || !label)
        return;
    const Rect& rect = label->GetRect();
    const float x = rect.ToScreen().Undo(pointer.position).x - rect.Area().x;
    const std::span<const PlacedGlyph> placed = glyphs();
    const auto after =
        std::ranges::find_if(placed, [&](const PlacedGlyph& g) { return g.origin.x + g.advance / 2 > x; });
    caretOffset = after == placed.end() ? text.size() : after->offset;
    caretMovedAt = Time::RealNow();
}

void TextField::OnSelectionChanged(bool selected)
{
    if (std::exchange(editing, selected) == selected)
        return;
    Use<Input>().SetTyping(editing);
    textBefore = text;
    caretOffset = text.size();
    caretMovedAt = Time::RealNow();
    show();
    if (!editing)
        OnEndEdit.Raise(text);
}

void TextField::OnFrame()
{
    if (!editing)
        return;
    if (!IsOperable())
        return finish();
    for (const Keystroke& stroke : Use<Input>().Keystrokes()) {
        if (!editing)
            break;
        caretMovedAt = Time::RealNow();
        if (stroke.key == Key::None)
            insert(stroke.text);
        else
            press(stroke.key);
    }
    show();
}

void TextField::press(Key key)
{
    const std::size_t previous = Utf8::Previous(text, caretOffset);
    const std::size_t next = caretOffset + Utf8::Prefix(std::string_view(text).substr(caretOffset), 1).size();
    switch (key) {
    case Key::Left: caretOffset = previous; break;
    case Key::Right: caretOffset = next; break;
    case Key::Home: caretOffset = 0; break;
    case Key::End: caretOffset = text.size(); break;
    case Key::Backspace: return erase(previous, caretOffset);
    case Key::Delete: return erase(caretOffset, next);
    case Key::Escape: SetText(textBefore); return finish();
    case Key::Return: return finish();
    default: break;
    }
}

void TextField::insert(std::string_view typed)
{
    const std::string added = printable(typed, roomFor(characterLimit) - Utf8::Length(text));
    const std::string changed = std::string(text).insert(caretOffset, added);
    caretOffset += added.size();
    SetText(changed);
}

void TextField::erase(std::size_t from, std::size_t to)
{
    caretOffset = from;
    SetText(std::string(text).erase(from, to - from));
}

void TextField::finish()
{
    if (editing)
        Use<Selection>().Clear();
}

void TextField::show()
{
    if (placeholder)
        placeholder->SetActive(text.empty());
    if (!label)
        return;
    label->SetText(text);

    float caretX = 0;
    if (editing)
        for (const PlacedGlyph& glyph : glyphs())
            if (glyph.offset < caretOffset)
                caretX = glyph.origin.x + glyph.advance;

    Rect& rect = label->GetRect();
    const float room = rect.Width() - (caret ? caret->Width() : 0);
    const float furthest = std::max(0.0f, label->PreferredWidth() - room);
    const float slid = editing ? Clamp(std::min(-rect.AnchoredPosition().x, furthest), caretX - room, caretX) : 0;
    rect.SetAnchoredPosition({-slid, rect.AnchoredPosition().y});
    if (caret) {
        caret->SetAnchoredPosition({caretX, caret->AnchoredPosition().y});
        caret->GetObject().SetActive(editing &&
                                     std::fmod(Time::RealNow() - caretMovedAt, BlinkSeconds) < BlinkSeconds / 2);
    }
}

} // namespace engine::ui
