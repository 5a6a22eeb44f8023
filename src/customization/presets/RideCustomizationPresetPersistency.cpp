/*
 * Turns presets into XML text and back. Writing walks the records and appends an element for each
 * value. Reading goes through PresetReader, whose `read` overloads convert text by type and report
 * bad values to one shared status, so the caller gets either a whole preset or the first error.
 * Both directions share the tables of kinds, colour modes and channels, so changing a name there
 * also changes which existing files can be read.
 */
#include "customization/presets/RideCustomizationPresetPersistency.h"

#include "customization/parts/AbstractColorablePart.h"
#include "customization/parts/CustomizationSlot.h"
#include "customization/textures/TexturablePart.h"
#include "engine/core/Lists.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/NumberText.h"
#include "engine/storage/Xml.h"
#include "engine/text/Utf8.h"

using namespace engine;
using Node = pugi::xml_node;

namespace {

constexpr const char* RootName = "RideCustomizationPreset";
constexpr const char* ColorablePartType = "ColorablePart";
constexpr const char* SlotType = "CustomizationSlot";
constexpr const char* TexturablePartType = "TexturablePart";
constexpr std::size_t LongestLogoLine = 100;
constexpr std::size_t MostColors = 100;
// The position of a name is the number of its ColorType: writing indexes this table, and reading
// casts the position back, so "Gradient" is 3. The order must match the enumeration.
constexpr std::string_view ColorTypeNames[]{"SingleColor", "DoubleColor", "AlternatingColor", "Gradient"};
// Pointers to members let one loop write or read the four channels by name.
constexpr std::pair<const char*, float Color::*> Channels[]{
    {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};

void Write(Node parent, const char* name, const std::string& text)
{
    // An empty text still gets its element, which reads back as an empty string.
    Node element = parent.append_child(name);
    if (!text.empty())
        element.text() = text.c_str();
}

void Write(Node parent, const char* name, int number)
{
    Write(parent, name, std::to_string(number));
}

void Write(Node parent, const char* name, float number)
{
    Write(parent, name, NumberText(number));
}

void Write(Node parent, const char* name, ColorType type)
{
    // The table is indexed without a check, so `type` must be one of its four modes.
    Write(parent, name, std::string(ColorTypeNames[static_cast<int>(type)]));
}

void Write(Node parent, const char* name, Color color)
{
    const Node element = parent.append_child(name);
    for (const auto& [letter, channel] : Channels)
        Write(element, letter, color.*channel);
}

void WriteInformation(Node element, const CustomizableRideInformationData& info)
{
    Write(element, "ThemeName", info.ThemeName());
    Write(element, "RideName", info.RideName());
    Write(element, "FamilyName", info.FamilyName());
    Write(element, "TicketBackgroundColor", info.TicketBackgroundColor());
    // Without a logo there is no element, and reading gives a null logo again. The preset loader
    // relies on that to tell when to fill in the factory's logo.
    if (const LogoSpecification* logo = info.Logo().get()) {
        const Node fields = element.append_child("Logo");
        // `member` has a different type from field to field, and that type picks the Write
        // overload. A new type of field needs an overload here and one of `read` in PresetReader.
        LogoSpecification::ForEachField([&](const char* name, auto member) { Write(fields, name, logo->*member); });
    }
}

void WritePart(Node element, const AbstractPartData* part)
{
    // A null part is written as an empty element marked nil, so that the parts after it keep their
    // positions in the list.
    if (!part) {
        element.append_attribute("xsi:nil") = "true";
        return;
    }
    Write(element, "PartName", part->PartName());
    Write(element, "PartInstance", part->PartInstance());
    // The kind goes into xsi:type, from which the reader chooses the class to create. A plain
    // AbstractPartData matches none of these, gets no type, and is read back as a plain one.
    if (const auto* colorable = dynamic_cast<const AbstractColorablePartData*>(part)) {
        element.append_attribute("xsi:type") = ColorablePartType;
        const Node colors = element.append_child("Colors");
        for (const Color color : colorable->Colors())
            Write(colors, "Color", color);
    } else if (const auto* slot = dynamic_cast<const CustomizationSlotData*>(part)) {
        element.append_attribute("xsi:type") = SlotType;
        Write(element, "ActivatedPieceIndex", slot->ActivatedPieceIndex());
    } else if (const auto* texturable = dynamic_cast<const TexturablePartData*>(part)) {
        element.append_attribute("xsi:type") = TexturablePartType;
        Write(element, "ActivatedTextureIndex", texturable->ActivatedTextureIndex());
    }
}

/// Reads on after a fault, and keeps the first.
class PresetReader {
public:
    Result<IRidePreset> Read(Node root)
    {
        IRidePreset preset;
        if (const Node id = root.child("RideID"))
            preset.RideID = id.text().get();
        if (const Node name = root.child("Name"))
            preset.Name = name.text().get();
        // When RideInfo is missing, child() gives a null node, whose own children are null too.
        // Each value then falls back to its default without a special case.
        readInformation(root.child("RideInfo"), preset.RideInfo);
        // A missing element and an empty one differ: without Groups the optional stays unset and
        // Apply leaves the parts alone, while an empty element gives an empty list. ToText keeps
        // the same difference.
        if (const Node groups = root.child("Groups")) {
            preset.Groups.emplace();
            for (const Node group : groups.children("Group"))
                preset.Groups->push_back(readGroup(group));
        }
        // One fault anywhere discards the whole preset, so a half-read one does not get out.
        if (!status)
            return status.GetError();
        return preset;
    }

private:
    void readInformation(Node element, CustomizableRideInformationData& info)
    {
        info.SetThemeName(valueOf<std::string>(element.child("ThemeName")));
        info.SetRideName(valueOf<std::string>(element.child("RideName")));
        info.SetFamilyName(valueOf<std::string>(element.child("FamilyName")));
        info.SetTicketBackgroundColor(valueOf(element.child("TicketBackgroundColor"), Color::Clear));
        if (const Node fields = element.child("Logo")) {
            // The new logo is stored first and then filled through the shared pointer. Each field
            // passes its present value as the fallback, so fields that the file leaves out keep
            // the defaults of LogoSpecification.
            info.SetLogo(std::make_shared<LogoSpecification>());
            LogoSpecification& logo = *info.Logo();
            LogoSpecification::ForEachField(
                [&](const char* name, auto member) { logo.*member = valueOf(fields.child(name), logo.*member); });
            checkLogo(fields);
        }
    }

    /// Far beyond these bounds, the sign would wall the ride in, or take seconds to build and to draw.
    void checkLogo(Node fields)
    {
        // The names must be those that ForEachField gives. The bounds hold in both directions and
        // include the limit: a fontSizeTop of 1000 or -1000 passes, 1001 is refused. A missing
        // field counts as 0 and passes.
        constexpr std::pair<const char*, float> Bounds[]{{"xOffset", 100},
                                                         {"yOffset", 100},
                                                         {"outlineThickness", 1},
                                                         {"fontSizeTop", 1000},
                                                         {"fontSizeBottom", 1000}};
        for (const auto& [name, most] : Bounds)
            if (const Node field = fields.child(name); std::abs(valueOf<float>(field)) > most)
                refuse(field, fmt::format("within {} of 0", most));
        // A line of 100 passes and one of 101 is refused. Missing lines have length 0.
        for (const Node line : {fields.child("nameTop"), fields.child("nameBottom")})
            if (Utf8::Length(line.text().get()) > LongestLogoLine)
                refuse(line, "short enough for a sign");
    }

    CustomizableAssemblyGroupData readGroup(Node element)
    {
        CustomizableAssemblyGroupData group;
        group.SetGroupId(valueOf<std::string>(element.child("GroupId")));
        for (const Node entry : element.child("Parts").children("Part")) {
            // A missing nil attribute counts as false. A nil entry becomes a null pointer and is
            // still added to the list, which mirrors WritePart.
            auto part = entry.attribute("xsi:nil").as_bool() ? nullptr : readPartOfItsKind(entry);
            if (part) {
                // Name and instance belong to every kind, so they are set here once, and
                // readPartOfItsKind reads only what its kind adds.
                part->SetPartName(valueOf<std::string>(entry.child("PartName")));
                part->SetPartInstance(valueOf<int>(entry.child("PartInstance")));
            }
            group.Parts.push_back(std::move(part));
        }
        return group;
    }

    std::unique_ptr<AbstractPartData> readPartOfItsKind(Node element)
    {
        const std::string_view type = element.attribute("xsi:type").value();
        if (type == ColorablePartType) {
            ColorList colors;
            for (const Node color : element.child("Colors").children("Color"))
                colors.push_back(valueOf<Color>(color));
            // Exactly 100 colours are accepted. The part is built even after a refusal, because
            // the reader goes on and Read drops the result at the end.
            if (colors.size() > MostColors)
                refuse(element.child("Colors"), fmt::format("a list of {} colours at most", MostColors));
            auto part = std::make_unique<AbstractColorablePartData>();
            part->SetColors(std::move(colors));
            return part;
        }
        if (type == SlotType) {
            auto part = std::make_unique<CustomizationSlotData>();
            part->SetActivatedPieceIndex(valueOf<int>(element.child("ActivatedPieceIndex")));
            return part;
        }
        if (type == TexturablePartType) {
            auto part = std::make_unique<TexturablePartData>();
            part->SetActivatedTextureIndex(valueOf<int>(element.child("ActivatedTextureIndex")));
            return part;
        }
        // A type that is present but unknown is an error. Without a type the entry becomes a plain
        // record, which no part can take, so Apply later warns about it.
        if (!type.empty())
            refuse(element, "a known kind of part");
        return std::make_unique<AbstractPartData>();
    }

    template <class T>
    T valueOf(Node element, T value = {})
    {
        // A missing element is no fault and gives the fallback, such as 0 for PartInstance. An
        // element that is present must pass `read` for its type.
        if (element)
            read(element, value);
        return value;
    }

    // The overloads for std::string, ColorType and Color win over the template below, which is
    // left with types such as int and float.
    void read(Node element, std::string& text) { text = element.text().get(); }

    template <class Number>
    void read(Node element, Number& number)
    {
        // After a refusal the number keeps the value it came in with.
        if (const auto parsed = ParseNumber<Number>(element.text().get()))
            number = *parsed;
        else
            refuse(element, "a number of its kind");
    }

    void read(Node element, ColorType& type)
    {
        // The name must match the table exactly, and a negative index means that it is not there.
        if (const int index = IndexOf(ColorTypeNames, std::string_view(element.text().get())); index >= 0)
            type = static_cast<ColorType>(index);
        else
            refuse(element, "a colouring mode");
    }

    void read(Node element, Color& color)
    {
        for (const auto& [letter, channel] : Channels) {
            // A channel that is left out becomes 0, whatever the colour held before, so a colour
            // without `a` has alpha 0. The ends 0 and 1 are allowed, and 1.5 is refused.
            color.*channel = valueOf<float>(element.child(letter));
            if (color.*channel < 0 || color.*channel > 1)
                refuse(element.child(letter), "between 0 and 1");
        }
    }

    void refuse(Node element, std::string_view expected)
    {
        // Later faults do not replace the first. The path leads to the element, as in
        // "/RideCustomizationPreset/RideInfo/Logo/xOffset is not within 100 of 0".
        if (status)
            status = Fail("{} is not {}", element.path(), expected);
    }

    Status status;
};

} // namespace

Result<IRidePreset> RideCustomizationPresetPersistency::Load(const std::string& path) const
{
    const Result<std::string> text = Use<FileSystem>().Read(path);
    if (!text)
        return text.GetError();
    Result<IRidePreset> preset = Parse(*text);
    // Parse knows only the text, so the path is added to its message here.
    if (!preset)
        return Fail("{} is no valid preset: {}", path, preset.Message());
    return preset;
}

Status RideCustomizationPresetPersistency::Save(const IRidePreset& preset, const std::string& path) const
{
    return Use<FileSystem>().Write(path, ToText(preset));
}

Result<IRidePreset> RideCustomizationPresetPersistency::Parse(std::string_view text)
{
    // Nodes are mere handles into the document, so it must outlive the reading. The preset holds
    // copies of the texts and can outlive it.
    pugi::xml_document document;
    if (const Status parsed = ParseXml(document, text, RootName); !parsed)
        return parsed.GetError();
    return PresetReader().Read(document.document_element());
}

std::string RideCustomizationPresetPersistency::ToText(const IRidePreset& preset)
{
    pugi::xml_document document;
    Node root = document.append_child(RootName);
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    // Declares the xsi prefix that WritePart uses for xsi:type and xsi:nil.
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    if (preset.RideID)
        Write(root, "RideID", *preset.RideID);
    if (preset.Name)
        Write(root, "Name", *preset.Name);
    WriteInformation(root.append_child("RideInfo"), preset.RideInfo);
    if (preset.Groups) {
        Node groups = root.append_child("Groups");
        for (const CustomizableAssemblyGroupData& group : *preset.Groups) {
            Node element = groups.append_child("Group");
            Node parts = element.append_child("Parts");
            for (const auto& part : group.Parts)
                WritePart(parts.append_child("Part"), part.get());
            // GroupId comes after Parts in the file; the reader looks both up by name, so it does
            // not depend on this order.
            Write(element, "GroupId", group.GroupId());
        }
    }
    return XmlText(document, true);
}
