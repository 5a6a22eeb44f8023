/*
 * Builds MS-NRBF streams byte by byte and checks that they read as the expected object graph, that
 * writing gives the same bytes, and that broken or excessive input ends in a message. The small
 * helpers each return a piece of a stream; the tests join the pieces and Stream puts the header
 * before them and the end after them. ReadAny is the way in for every read and refuses the class
 * named Forbidden.
 */
#include "engine/serialization/Nrbf.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::string_literals;
using graph::Object;
using testing::HasSubstr;

// Lowest byte first; -1 arrives as 0xFFFFFFFF and gives four bytes of 0xFF.
std::string Int(std::uint32_t n)
{
    return {static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16), static_cast<char>(n >> 24)};
}

// Good for up to 127 bytes, since the format uses the top bit of the length byte to announce
// another one.
std::string Text(const std::string& text)
{
    return static_cast<char>(text.size()) + text;
}

std::string Stream(const std::string& records, int rootId = 1)
{
    return '\0' + Int(rootId) + Int(-1) + Int(1) + Int(0) + records + '\x0B';
}

/// The record of object 1, of a class with two untyped members, up to where their values follow.
std::string Pair()
{
    return '\x04' + Int(1) + Text("Pair") + Int(2) + Text("a") + Text("b") + "\x02\x02";
}

// Takes its layout from object 1, so Pair has to come earlier in the stream. The two values must
// follow.
std::string AnotherPair(int id)
{
    return '\x01' + Int(id) + Int(1);
}

std::string Reference(int id)
{
    return '\x09' + Int(id);
}

// An empty optional is a valid stream without an object, which is different from a failure.
Result<std::optional<Object>> ReadAny(std::string_view bytes)
{
    return nrbf::Read(bytes, [](const graph::ClassName& type) { return type.name != "Forbidden"; });
}

Object Sample()
{
    Object seat{{"Fair.Seat", "Seats"}};
    // 300 characters need a length of two bytes, which Text cannot write.
    seat.Add("label", std::string(300, 'x'));
    seat.Add("rider", {});
    Object ride{{"Fair.Ride", "Rides"}};
    ride.Add("seats", graph::Array{seat.type, {seat, seat, graph::Value{}, 7}});
    ride.Add("state", graph::Enumerator({"Fair.State", "Rides"}, 2));
    ride.Add("list", Object{{"System.Empty"}});
    return ride;
}

TEST(Nrbf, WritesAndReadsTheRecordsThatTheFormatLaysDown)
{
    Object horn{{"A.Horn", "Lib"}};
    horn.Add("volume", 1.0f);
    horn.Add("id", "hi"s);
    horn.Add("end", true);
    const std::string library = '\x0C' + Int(2) + Text("Lib");
    const std::string layout = '\x05' + Int(1) + Text("A.Horn") + Int(3) + Text("volume") + Text("id") + Text("end") +
                               "\x00\x01\x00"s + "\x0B\x01" + Int(2);
    // The values follow in the order of the members: 1.0f as its bits, the string as a record of
    // its own, the bool as one byte.
    const std::string bytes = Stream(library + layout + Int(0x3F800000) + '\x06' + Int(3) + Text("hi") + '\x01');

    EXPECT_EQ(nrbf::Write(horn), bytes);
    EXPECT_EQ(*ReadAny(bytes), horn);
}

TEST(Nrbf, ANestedGraphSurvivesTheRoundTrip)
{
    EXPECT_EQ(*ReadAny(nrbf::Write(Sample())), Sample());
}

TEST(Nrbf, ReadsSharedStringsAndEmptyGraphs)
{
    // The reference comes before the string with id 2, so it can only be resolved later.
    const auto shared = ReadAny(Stream(Pair() + Reference(2) + '\x06' + Int(2) + Text("twice")));
    EXPECT_EQ(*(*shared)->Get<std::string>("a"), "twice");
    EXPECT_EQ(*(*shared)->Get<std::string>("b"), "twice");
    EXPECT_EQ(*ReadAny(Stream("\x0A", 0)), std::nullopt);
}

TEST(Nrbf, RefusesHostileStreams)
{
    std::string deep = Pair();
    // Each pair is the first member of the one before, nearly 100000 levels deep.
    for (int id = 2; id < 100000; ++id)
        deep += AnotherPair(id);
    std::string doubling = Pair() + Reference(2) + Reference(2);
    // Both members refer to the next pair, so object 30 would be copied 2^29 times if the graph
    // were written out, from a stream of under 700 bytes.
    for (int id = 2; id < 30; ++id)
        doubling += AnotherPair(id) + Reference(id + 1) + Reference(id + 1);
    doubling += AnotherPair(30) + "\x0A\x0A";

    // Each stream comes with a part of the message that must explain its refusal.
    const std::pair<std::string, const char*> cases[] = {
        {"a text file that is long enough", "no MS-NRBF"},
        {Stream('\x04' + Int(1) + Text("Forbidden") + Int(0)), "Forbidden"},
        {Stream('\x04' + Int(1) + Text("Wide") + Int(0x7FFFFFFF)), "does not fit"},
        {Stream('\x07' + Int(1) + '\0' + Int(1) + Int(-1) + '\x03' + Text("Item")), "does not fit"},
        {Stream('\x06' + Int(1) + "\xFF\xFF\xFF\xFF\x07"), "ends early"},
        {Stream('\x06' + Int(1) + Text("bare")), "no object"},
        {Stream(Pair() + Reference(1) + '\x0A'), "refer to themselves"},
        {Stream(Pair() + Reference(9) + '\x0A'), "id 9"},
        {Stream(Pair() + AnotherPair(1)), "two objects"},
        {Stream(AnotherPair(1)), "layout"},
        {Stream(deep), "too deeply"},
        {Stream(doubling), "far larger"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_THAT(ReadAny(bytes).Message(), HasSubstr(reason));
}

TEST(Nrbf, EveryTruncationIsRefusedAndNoDamagedByteCrashes)
{
    const std::string bytes = nrbf::Write(Sample());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Covers every length from nothing to one byte short of the whole.
        EXPECT_FALSE(ReadAny(bytes.substr(0, at))) << at;
        for (const char damage : {'\0', '\x01', '\x09', '\x7F', '\xFF'}) {
            std::string damaged = bytes;
            damaged[at] = damage;
            const auto result = ReadAny(damaged);
            // Damage inside a text may still leave a readable stream, so success is allowed, but a
            // failure must give a reason.
            EXPECT_TRUE(result || !result.Message().empty());
        }
    }
}

} // namespace
} // namespace engine
