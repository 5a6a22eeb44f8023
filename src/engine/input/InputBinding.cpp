/*
 * Reads named inputs from content: which fields a binding has, and how the text of a key chord is
 * split.
 */
#include "engine/input/InputBinding.h"

#include "engine/content/Fields.h"

namespace engine {

void KeyChord::FromContent(const Value& value, Reader& reader)
{
    constexpr std::string_view ShiftPrefix = "Shift+";
    const std::string_view text = value.AsText() ? *value.AsText() : std::string_view();
    shift = text.starts_with(ShiftPrefix);
    // "Shift+1" leaves "1", which is Digit1. Text that names no key, and the name "None" itself,
    // both end as Key::None and are reported below.
    key = KeyNamed(text.substr(shift ? ShiftPrefix.size() : 0)).value_or(Key::None);
    if (key == Key::None)
        reader.Expected("a key like \"H\" or \"Shift+1\"", value);
}

void InputBinding::Describe(Fields<InputBinding>& fields)
{
    fields.Required("name", &InputBinding::name);
    fields.Optional("keys", &InputBinding::keys);
    fields.Optional("negative", &InputBinding::negative);
    fields.Optional("seconds", &InputBinding::seconds);
    fields.Optional("pointer", &InputBinding::pointer);
}

} // namespace engine
