/*
 * Converts described structs to JSON text and back, and checks what is accepted, what is refused
 * and how a refusal is worded. The Boost descriptions supply the field names and their order, with
 * those of the base first. Json itself is tested for member order and nesting depth.
 */
#include <gmock/gmock.h>

#include "platform/storage/RecordJson.h"

using namespace platform;

namespace {

BOOST_DEFINE_ENUM_CLASS(Size, Small, Large);

struct Named {
    std::string name = "nobody";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Robot : Named {
    Size size{};
    float speed = 0;
    bool armed = false;
    std::vector<int> hits;
};
// Conversion knows only the members listed here, in this order. The tests compare texts, so Robot
// needs no equality operator.
BOOST_DESCRIBE_STRUCT(Robot, (Named), (size, speed, armed, hits))

} // namespace

TEST(RecordJson, WritesFieldsInOrderAndReadsThemBack) {
    const std::string text = R"({"name":"Tin","size":"Large","speed":2.5,"armed":true,"hits":[1,-2]})";
    EXPECT_EQ(ToJsonText(Robot{{"Tin"}, Size::Large, 2.5f, true, {1, -2}}), text);
    EXPECT_EQ(ToJsonText(FromJsonText<Robot>(text).value()), text);
}

// Unknown members are skipped and absent ones keep the struct's defaults. A whole number is
// accepted for a float.
TEST(RecordJson, TextFromOutsideMayHaveMoreOrFewerMembers) {
    const Robot robot = FromJsonText<Robot>(R"({"speed": 3, "colour": [{}]})").value();
    EXPECT_EQ(robot.speed, 3);
    EXPECT_EQ(robot.name, "nobody");
}

TEST(RecordJson, TextThatIsNotTheRecordIsReported) {
    // Messages give the line for broken syntax and otherwise the path to the value, counting
    // elements from zero. 18446744073709551615 is too large for an int, and 1e39 for a float,
    // which ends near 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"speed\": }", "line 2"},
        {"null", "must be an object"},
        {R"({"hits": [1, 2.5]})", "hits[1]: must be a whole number"},
        {R"({"hits": [18446744073709551615]})", "hits[0]: is out of range"},
        {R"({"speed": 1e39})", "speed: is out of range"},
        {R"({"armed": 1})", "armed: must be true or false"},
        {R"({"size": "Huge"})", "size: \"Huge\" is not one of Small, Large"}};
    for (const auto& [text, message] : cases) {
        std::string problem;
        EXPECT_FALSE(FromJsonText<Robot>(text, &problem)) << text;
        EXPECT_THAT(problem, testing::HasSubstr(message));
    }
}

// The second "b" replaces the value but keeps the place of the first.
TEST(Json, KeepsTheOrderOfMembersAndTheLastOfTwoValues) {
    EXPECT_EQ(Json::Parse(R"({"b": 1, "a": [{}, [null]], "b": {"b": -2}})").Dump(),
              R"({"b":{"b":-2},"a":[{},[null]]})");
}

TEST(Json, RefusesEndlessNesting) {
    // The brackets balance, so it is the depth alone that must be refused, before recursion uses
    // up the stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}
