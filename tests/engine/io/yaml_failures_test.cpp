#include <gtest/gtest.h>

#include "engine/io/Yaml.h"

namespace {

#define TEST_SAVE_POINT_VALUES(X) X(AfterWeekOpeningEvents, 0) X(Done, 1) X(EndOfChapter, 2)
ENGINE_ENUM(TestSavePoint, int, TEST_SAVE_POINT_VALUES)

struct Member {
    std::string name;
    int age = 0;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("age", age);
    }
};

struct Save {
    int version = 0;
    TestSavePoint savePoint = TestSavePoint::Done;
    bool flag = false;
    float money = 0;
    std::vector<Member> members;
    std::map<TestSavePoint, int> counts;
    std::array<int, 2> pair{};
    std::shared_ptr<Member> leader;
    std::shared_ptr<Save> unrelated;
    template <class V>
    void Fields(V& v) {
        v("version", version);
        v("savePoint", savePoint);
        v("flag", flag);
        v("money", money);
        v("members", members);
        v("counts", counts);
        v("pair", pair);
        v("leader", leader);
        v("unrelated", unrelated);
    }
};

struct Case {
    const char* what;
    const char* yaml;
    const char* messageParts[2];
};

TEST(YamlFailures, BadInputFailsTheWholeReadNamingKeyAndLine) {
    const Case cases[] = {
        {"unknown top-level key",
         "version: 1\nsavePoint: Done\nbogus: 3\n",
         {"unknown key 'bogus'", "line 3"}},
        {"unknown key in a nested record",
         "version: 1\nmembers:\n  - name: Ada\n    height: 3\n",
         {"unknown key 'members.height'", "line 4"}},
        {"text for an integer", "version: one\n", {"key 'version'", "line 1"}},
        {"a key given twice",
         "version: 1\nsavePoint: Done\nversion: 2\n",
         {"duplicate key 'version'", "line 3"}},
        {"a key given twice in a nested record",
         "members:\n  - name: Ada\n    name: Bea\n",
         {"key 'members'", "duplicate key 'name'"}},
        {"a dictionary key given twice",
         "counts:\n  Done: 1\n  Done: 2\n",
         {"key 'counts'", "duplicate key 'Done'"}},
        {"a second document",
         "version: 1\n---\nversion: 2\n",
         {"a second YAML document", "line 2"}},
        {"float for an integer", "version: 1.5\n", {"key 'version'", "expected an integer"}},
        {"integer out of range", "version: 4294967296\n", {"key 'version'", "integer"}},
        {"quoted number for an integer", "version: \"1\"\n", {"key 'version'", "line 1"}},
        {"unknown member name", "version: 1\nsavePoint: Later\n", {"key 'savePoint'", "line 2"}},
        {"yes for a bool", "flag: yes\n", {"key 'flag'", "true or false"}},
        {"text for a float", "money: lots\n", {"key 'money'", "a number"}},
        {"scalar for a list", "members: Ada\n", {"key 'members'", "a sequence"}},
        {"list for a record", "members:\n  - [1, 2]\n", {"key 'members'", "a mapping"}},
        {"mapping for a scalar", "version:\n  a: 1\n", {"key 'version'", "a mapping"}},
        {"unknown enum key", "counts:\n  Done: 1\n  Soon: 2\n", {"key 'counts'", "line 3"}},
        {"too many array items", "pair: [1, 2, 3]\n", {"key 'pair'", "at most 2"}},
        {"alias to nothing", "leader: *nobody\n", {"key 'leader'", "unknown anchor"}},
        {"alias of another type",
         "leader: &m\n  name: Ada\nunrelated: *m\n",
         {"key 'unrelated'", "line 3"}},
        {"not YAML", "pair: [1, 2\n", {"invalid YAML", "line"}},
        {"tab indentation", "version: 1\n\tflag: true\n", {"invalid YAML", "line 2"}},
        {"empty text", "", {"no YAML document", "line"}},
    };
    for (const auto& c : cases) {
        Save save;
        save.version = 42;
        save.members = {{"kept", 1}};
        auto result = engine::Yaml::Read(c.yaml, save);
        EXPECT_FALSE(result.ok) << c.what;
        for (const char* part : c.messageParts)
            EXPECT_NE(result.error.find(part), std::string::npos) << c.what << ": " << result.error;
        EXPECT_EQ(save.version, 42) << c.what << ": a failed read applies nothing";
        ASSERT_EQ(save.members.size(), 1u) << c.what;
        EXPECT_EQ(save.members[0].name, "kept") << c.what;
    }
}

TEST(YamlFailures, TheWriterRefusesTextThatIsNotUtf8) {
    Member member{"\xC3\x28", 1};
    std::string out;
    auto result = engine::Yaml::Write(member, out);
    EXPECT_FALSE(result.ok);
}

}  // namespace
