#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/io/Yaml.h"

namespace {

#define TEST_MOOD_VALUES(X) X(Calm, 0) X(Angry, 1) X(No, 2) X(True, 5)
ENGINE_ENUM(TestMood, int, TEST_MOOD_VALUES)

struct Hideout {
    std::string address;
    int capacity = 0;
    template <class V>
    void Fields(V& v) {
        v("address", address);
        v("capacity", capacity);
    }
    bool operator==(const Hideout&) const = default;
};

// A record that cannot carry a member function uses the free form.
struct Stamp {
    int week = 0;
    int year = 0;
    bool operator==(const Stamp&) const = default;
};
template <class V>
void Fields(V& v, Stamp& s) {
    v("week", s.week);
    v("year", s.year);
}

struct Person {
    std::string name;
    std::shared_ptr<Hideout> hideout;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("hideout", hideout);
    }
};

struct EveryKind {
    int version = 1;
    bool flag = false;
    long long big = 0;
    unsigned short small = 0;
    float single = 0;
    double precise = 0;
    std::string text;
    TestMood mood = TestMood::Calm;
    std::vector<int> numbers;
    std::vector<bool> switches;
    std::array<int, 3> countdowns{};
    std::set<TestMood> moods;
    std::map<TestMood, int> byMood;
    std::unordered_map<std::string, bool> unlocked;
    std::map<int, std::string> byNumber;
    std::vector<std::vector<Stamp>> nested;
    Hideout home;
    Stamp stamp;
    std::optional<int> maybe;
    std::optional<std::string> maybeText;
    std::shared_ptr<Hideout> nothing;
    std::vector<std::string> texts;

    template <class V>
    void Fields(V& v) {
        v("version", version);
        v("flag", flag);
        v("big", big);
        v("small", small);
        v("single", single);
        v("precise", precise);
        v("text", text);
        v("mood", mood);
        v("numbers", numbers);
        v("switches", switches);
        v("countdowns", countdowns);
        v("moods", moods);
        v("byMood", byMood);
        v("unlocked", unlocked);
        v("byNumber", byNumber);
        v("nested", nested);
        v("home", home);
        v("stamp", stamp);
        v("maybe", maybe);
        v("maybeText", maybeText);
        v("nothing", nothing);
        v("texts", texts);
    }
};

template <class T>
std::string Written(const T& record) {
    std::string text;
    auto result = engine::Yaml::Write(record, text);
    EXPECT_TRUE(result.ok) << result.error;
    return text;
}

template <class T>
T ReadBack(const std::string& text) {
    T record{};
    auto result = engine::Yaml::Read(text, record);
    EXPECT_TRUE(result.ok) << result.error << "\n" << text;
    return record;
}

const std::vector<std::string> kHostileStrings = {
    "No",
    "yes",
    "~",
    "null",
    "1",
    "0x10",
    "1e3",
    ": x",
    "- x",
    "#x",
    "&a",
    "*a",
    "",
    " leading",
    "trailing ",
    "line\nbreak",
    "say \"hi\"",
    "it's",
    "back\\slash",
    "Grüße, Москва, 東京",
    "true",
    "False",
    "on",
    "OFF",
    "y",
    "1933-01-30",
    "12:30",
    ".5",
    "-1",
    "+1",
    ".inf",
    "<<",
    "=",
    "a: b",
    "a #b",
    "key:",
    "[x]",
    "{x}",
    "!x",
    "|x",
    ">x",
    "%x",
    "@x",
    "`x",
    "?x",
    ",x",
    "tab\there",
    "\r",
    "...",
    "---",
    "multi\n\nline\n",
    "\xE2\x80\xA8",
};

TEST(YamlRecords, EveryFieldKindReadsBackEqual) {
    EveryKind in;
    in.version = 7;
    in.flag = true;
    in.big = -9007199254740993LL;
    in.small = 65535;
    in.single = 0.1f;
    in.precise = 0.1;
    in.text = "plain text";
    in.mood = TestMood::Angry;
    in.numbers = {3, -1, 0};
    in.switches = {true, false, true};
    in.countdowns = {5, 0, -2};
    in.moods = {TestMood::Angry, TestMood::No};
    in.byMood = {{TestMood::Calm, 2}, {TestMood::True, -4}};
    in.unlocked = {{"Strike", true}, {"no", false}, {"", true}};
    in.byNumber = {{-3, "minus"}, {12, "12"}};
    in.nested = {{{1, 1933}, {2, 1934}}, {}};
    in.home = {"Backyard 4", 3};
    in.stamp = {9, 1933};
    in.maybe = 0;
    in.maybeText = "";
    in.texts = kHostileStrings;

    const std::string text = Written(in);
    EveryKind out = ReadBack<EveryKind>(text);
    EXPECT_EQ(out.version, 7);
    EXPECT_TRUE(out.flag);
    EXPECT_EQ(out.big, in.big);
    EXPECT_EQ(out.small, 65535);
    EXPECT_EQ(out.single, 0.1f);
    EXPECT_EQ(out.precise, 0.1);
    EXPECT_EQ(out.text, in.text);
    EXPECT_EQ(out.mood, TestMood::Angry);
    EXPECT_EQ(out.numbers, in.numbers);
    EXPECT_EQ(out.switches, in.switches);
    EXPECT_EQ(out.countdowns, in.countdowns);
    EXPECT_EQ(out.moods, in.moods);
    EXPECT_EQ(out.byMood, in.byMood);
    EXPECT_EQ(out.unlocked, in.unlocked);
    EXPECT_EQ(out.byNumber, in.byNumber);
    EXPECT_EQ(out.nested, in.nested);
    EXPECT_EQ(out.home, in.home);
    EXPECT_EQ(out.stamp, in.stamp);
    EXPECT_EQ(out.maybe, std::optional<int>(0));
    EXPECT_EQ(out.maybeText, std::optional<std::string>(""));
    EXPECT_EQ(out.nothing, nullptr);
    EXPECT_EQ(out.texts, kHostileStrings) << text;
}

TEST(YamlRecords, HostileStringsSurviveAsKeysAndValues) {
    for (const auto& hostile : kHostileStrings) {
        EveryKind in;
        in.text = hostile;
        in.unlocked = {{hostile, true}};
        EveryKind out = ReadBack<EveryKind>(Written(in));
        EXPECT_EQ(out.text, hostile);
        EXPECT_EQ(out.unlocked, in.unlocked);
    }
}

TEST(YamlRecords, ShapeFollowsTheFieldListWithDefaultsIncluded) {
    EveryKind record;
    const std::string text = Written(record);
    EXPECT_TRUE(text.starts_with("version: 1\nflag: false\n")) << text;
    EXPECT_NE(text.find("\ntext: \"\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nnumbers: []\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nmood: Calm\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nmaybe:\n"), std::string::npos) << "null is an empty plain scalar\n"
                                                          << text;
    EXPECT_NE(text.find("\nsingle: 0.0\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\xEF\xBB\xBF"), std::string::npos);
    EXPECT_EQ(text.find("---"), std::string::npos);
}

TEST(YamlRecords, EnumKeysAndValuesAreWrittenByMemberName) {
    EveryKind record;
    record.byMood = {{TestMood::Angry, 1}};
    record.mood = TestMood::No;
    const std::string text = Written(record);
    EXPECT_NE(text.find("byMood:\n  Angry: 1\n"), std::string::npos) << text;
    // A member named like a YAML boolean is quoted so no reader takes it for false.
    EXPECT_NE(text.find("mood: \"No\"\n"), std::string::npos) << text;
    EXPECT_EQ(ReadBack<EveryKind>(text).mood, TestMood::No);
}

TEST(YamlRecords, FloatsReadBackBitForBit) {
    const std::vector<float> singles = {
        0.1f,        1e-7f, -0.0f,  3.4028235e38f, 1.17549435e-38f, 1e-45f,
        16777217.0f, -2.5f, 100.0f, INFINITY,      -INFINITY};
    const std::vector<double> doubles = {0.1,
                                         1e-7,
                                         -0.0,
                                         3.4028235e38,
                                         1.7976931348623157e308,
                                         5e-324,
                                         0.30000000000000004,
                                         2.0 / 3.0,
                                         123456789012345680.0};
    for (float f : singles) {
        EveryKind in;
        in.single = f;
        const std::string text = Written(in);
        float back = ReadBack<EveryKind>(text).single;
        EXPECT_EQ(std::memcmp(&back, &f, sizeof f), 0) << f << "\n" << text;
    }
    for (double d : doubles) {
        EveryKind in;
        in.precise = d;
        const std::string text = Written(in);
        double back = ReadBack<EveryKind>(text).precise;
        EXPECT_EQ(std::memcmp(&back, &d, sizeof d), 0) << d << "\n" << text;
    }
    EveryKind nan;
    nan.precise = std::nan("");
    EXPECT_TRUE(std::isnan(ReadBack<EveryKind>(Written(nan)).precise));
}

TEST(YamlRecords, FloatsAreWrittenInvariantAndShortest) {
    EveryKind in;
    in.single = 0.1f;
    in.precise = -0.0;
    const std::string text = Written(in);
    EXPECT_NE(text.find("single: 0.1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("precise: -0.0\n"), std::string::npos) << text;
}

struct Group {
    std::vector<std::shared_ptr<Person>> members;
    std::shared_ptr<Hideout> main;
    std::shared_ptr<Hideout> alone;
    template <class V>
    void Fields(V& v) {
        v("members", members);
        v("main", main);
        v("alone", alone);
    }
};

TEST(YamlRecords, ARecordReachedTwiceIsWrittenOnceAndReadBackShared) {
    Group in;
    auto shelter = std::make_shared<Hideout>(Hideout{"Cellar", 2});
    in.main = shelter;
    in.members = {std::make_shared<Person>(Person{"Ada", shelter}),
                  std::make_shared<Person>(Person{"Bo", nullptr})};
    in.alone = std::make_shared<Hideout>(Hideout{"Attic", 1});

    const std::string text = Written(in);
    EXPECT_EQ(text.find("Attic"), text.rfind("Attic"));
    size_t first = text.find("Cellar");
    EXPECT_EQ(first, text.rfind("Cellar")) << "written once\n" << text;
    EXPECT_NE(text.find('&'), std::string::npos) << text;
    EXPECT_NE(text.find('*'), std::string::npos) << text;

    Group out = ReadBack<Group>(text);
    ASSERT_EQ(out.members.size(), 2u);
    ASSERT_NE(out.main, nullptr);
    EXPECT_EQ(out.members[0]->hideout, out.main) << "one shared object, not two copies";
    EXPECT_EQ(out.main->address, "Cellar");
    EXPECT_EQ(out.members[1]->hideout, nullptr);
    ASSERT_NE(out.alone, nullptr);
    EXPECT_EQ(out.alone->address, "Attic");
    out.main->capacity = 9;
    EXPECT_EQ(out.members[0]->hideout->capacity, 9);
}

struct Loop {
    std::string name;
    std::shared_ptr<Loop> next;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("next", next);
    }
};

TEST(YamlRecords, ARecordThatReachesItselfReadsBackAsTheSameObject) {
    auto a = std::make_shared<Loop>();
    a->name = "a";
    a->next = a;
    auto root = std::make_shared<Loop>(Loop{"root", a});
    const std::string text = Written(root);
    auto back = ReadBack<std::shared_ptr<Loop>>(text);
    ASSERT_TRUE(back && back->next);
    EXPECT_EQ(back->next->next, back->next);
    a->next.reset();
    back->next->next.reset();
}

TEST(YamlRecords, MissingKeysKeepTheirDefaultsAndCollectionsAreReplaced) {
    EveryKind record;
    record.version = 3;
    record.numbers = {9, 9};
    record.text = "kept";
    auto result = engine::Yaml::Read("numbers: [1]\nflag: true\n", record);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(record.version, 3);
    EXPECT_EQ(record.text, "kept");
    EXPECT_TRUE(record.flag);
    EXPECT_EQ(record.numbers, std::vector<int>{1});
}

TEST(YamlRecords, HandWrittenFilesReadLikeWrittenOnes) {
    EveryKind record;
    auto ok = engine::Yaml::Read(
        "\xEF\xBB\xBF# tuning\nmood: 1\nmoods: [No, \"True\"]\nmaybe: ~\nsingle: 1\n"
        "byNumber: {7: seven}\n",
        record);
    ASSERT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(record.mood, TestMood::Angry);
    EXPECT_EQ(record.moods, (std::set<TestMood>{TestMood::No, TestMood::True}));
    EXPECT_EQ(record.maybe, std::nullopt);
    EXPECT_EQ(record.single, 1.0f);
    EXPECT_EQ(record.byNumber.at(7), "seven");
}

}  // namespace
