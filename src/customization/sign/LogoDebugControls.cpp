/*
 * Edits the ride's logo in place from the keyboard and sets it again whenever a key has acted on
 * it, so that its listeners learn of the edit. Each frame first settles which property the arrows
 * and digits work on, then lets every group of keys change the logo, and last handles the two
 * camera keys. The chosen mode is the only state kept from frame to frame. Without a ride's
 * information nothing is read or changed.
 */
#include "customization/sign/LogoDebugControls.h"

#include "customization/information/CustomizableRideInformation.h"
#include "engine/core/Lists.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

constexpr Key ColorKeys[]{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6, Key::Digit7};

bool Pressed(Key key)
{
    return Use<Input>().Button(key).pressed;
}

int Step(Key less, Key more)
{
    // The bools subtract as integers: only `more` gives 1, only `less` gives -1, and both or
    // neither give 0.
    return Pressed(more) - Pressed(less);
}

} // namespace

void LogoDebugControls::Describe(Fields<LogoDebugControls>& fields)
{
    fields.Required("fontNameList", &LogoDebugControls::fontNameList);
    fields.Required("colorArray", &LogoDebugControls::colorArray);
}

Status LogoDebugControls::Validate() const
{
    // changeColors indexes colorArray by the digit's place in ColorKeys without a check of its
    // own, so a shorter list must be refused here. Extra colours do no harm and are out of the
    // keys' reach.
    if (Count(colorArray) < Count(ColorKeys))
        return Fail("colorArray needs {} colours", Count(ColorKeys));
    return {};
}

void LogoDebugControls::OnFrame()
{
    CustomizableRideInformation* rideInformation = CustomizableRideInformation::Of(*this);
    if (!rideInformation)
        return;

    // Runs before the edits, so a digit or arrow pressed in the same frame as a mode key already
    // acts on the new mode.
    selectMode();
    LogoSpecification& logo = *rideInformation->Logo();
    // The single | matters: || would stop at the first group that reports a key and drop the
    // others' edits of this frame. Space sets the logo again without an edit.
    if (changeTexts(logo) | changeColors(logo) | changeFonts(logo) | adjust(logo) | Pressed(Key::Space))
        rideInformation->SetLogo(rideInformation->Logo());

    if (auto* sign = Pressed(Key::M) ? FindInChildren<ExtrudedTextContainer>() : nullptr)
        sign->FocusOnLogoSign();
    if (auto* sign = Pressed(Key::N) ? FindInChildren<ExtrudedTextContainer>() : nullptr)
        sign->ReturnToSavedCamera();
}

void LogoDebugControls::selectMode()
{
    constexpr std::tuple<Key, Mode, std::string_view> Modes[]{
        {Key::W, Mode::Offset, "selected Offset adjustment"},  {Key::E, Mode::Rotation, "selected Rotation"},
        {Key::R, Mode::ColorMode, "selected Coloring Method"}, {Key::T, Mode::Color1, "selected Primary Color"},
        {Key::Y, Mode::Color2, "selected Secondary Color"},    {Key::U, Mode::Color3, "selected Outline Color"},
        {Key::I, Mode::Outline, "selected Outline Thickness"}, {Key::O, Mode::TextSize, "selected Text Size"},
    };
    // There is no early exit: of several mode keys in one frame, the last in the table wins.
    for (const auto& [key, mode, message] : Modes) {
        if (Pressed(key)) {
            controlMode = mode;
            Log::Info("{}", message);
        }
    }
}

bool LogoDebugControls::changeTexts(LogoSpecification& logo) const
{
    constexpr std::tuple<Key, std::string_view, std::string_view> Samples[]{
        {Key::Q, "Break", "Dancer"}, {Key::A, "Tagada", ""}, {Key::Z, "Flic Flac", ""}};
    for (const auto& [key, top, bottom] : Samples) {
        if (Pressed(key)) {
            logo.nameTop = top;
            logo.nameBottom = bottom;
            return true;
        }
    }
    return false;
}

bool LogoDebugControls::changeColors(LogoSpecification& logo) const
{
    // The lowest digit wins if several are pressed. The pointer's distance from the start of
    // ColorKeys is the index of the colour: Digit3 gives colorArray[2].
    const Key* key = std::ranges::find_if(ColorKeys, Pressed);
    if (key == std::end(ColorKeys))
        return false;
    const Color color = colorArray[key - ColorKeys];
    if (controlMode == Mode::Color1)
        logo.color = color;
    else if (controlMode == Mode::Color2)
        logo.colorSecondary = color;
    else if (controlMode == Mode::Color3)
        logo.outlineColor = color;
    // True even in a mode that has no colour; the logo is then set again unchanged.
    return true;
}

bool LogoDebugControls::changeFonts(LogoSpecification& logo) const
{
    const int count = Count(fontNameList->FontNames);
    const auto cycle = [count](int& font, int step) {
        // Adding count keeps the sum from going negative, as % would keep the sign: with 5 fonts,
        // a step of -1 from font 0 gives (0 - 1 + 5) % 5 = 4. The first % brings a stored index
        // beyond the list back into it.
        if (step != 0)
            font = (font % count + step + count) % count;
        return step != 0;
    };
    return cycle(logo.fontTop, Step(Key::S, Key::D)) | cycle(logo.fontBottom, Step(Key::X, Key::C));
}

bool LogoDebugControls::adjust(LogoSpecification& logo) const
{
    const int right = Step(Key::Left, Key::Right);
    const int up = Step(Key::Down, Key::Up);
    if (right == 0 && up == 0)
        return false;

    if (controlMode == Mode::Offset) {
        logo.xOffset += 0.5f * static_cast<float>(right);
        logo.yOffset -= 0.2f * static_cast<float>(up);
    } else if (controlMode == Mode::Rotation) {
        logo.rotation += 2 * static_cast<float>(right);
    } else if (controlMode == Mode::Outline) {
        logo.outlineThickness += 0.05f * static_cast<float>(right);
    } else if (controlMode == Mode::TextSize) {
        // The arrow pairs serve separate lines here: Up enlarges the top one, while Right shrinks
        // the bottom one.
        logo.fontSizeTop += 10 * up;
        logo.fontSizeBottom -= 10 * right;
    } else if (controlMode == Mode::ColorMode && up != 0) {
        logo.coloringMode = up > 0 ? ColorType::Gradient : ColorType::AlternatingColor;
    } else if (controlMode == Mode::ColorMode) {
        logo.coloringMode = right > 0 ? ColorType::DoubleColor : ColorType::SingleColor;
    }
    return true;
}
