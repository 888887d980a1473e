#include "engine/ink/TokenTable.h"

#include <unordered_map>

namespace engine::ink {
namespace {

const std::unordered_map<std::string_view, TokenInfo>& Table() {
    static const std::unordered_map<std::string_view, TokenInfo> table = [] {
        std::unordered_map<std::string_view, TokenInfo> t;
        auto cmd = [&t](std::string_view name, Command c) {
            t[name] = TokenInfo{Op::Command, static_cast<uint8_t>(c)};
        };
        auto fn = [&t](std::string_view name, NativeOp n) {
            t[name] = TokenInfo{Op::Native, static_cast<uint8_t>(n)};
        };
        cmd("ev", Command::EvalStart);
        cmd("out", Command::EvalOutput);
        cmd("/ev", Command::EvalEnd);
        cmd("du", Command::Duplicate);
        cmd("pop", Command::PopEvaluatedValue);
        cmd("~ret", Command::PopFunction);
        cmd("->->", Command::PopTunnel);
        cmd("str", Command::BeginString);
        cmd("/str", Command::EndString);
        cmd("nop", Command::NoOp);
        cmd("choiceCnt", Command::ChoiceCount);
        cmd("turn", Command::Turns);
        cmd("turns", Command::TurnsSince);
        cmd("readc", Command::ReadCount);
        cmd("rnd", Command::Random);
        cmd("srnd", Command::SeedRandom);
        cmd("visit", Command::VisitIndex);
        cmd("seq", Command::SequenceShuffleIndex);
        cmd("thread", Command::StartThread);
        cmd("done", Command::Done);
        cmd("end", Command::End);
        cmd("listInt", Command::ListFromInt);
        cmd("range", Command::ListRange);
        cmd("lrnd", Command::ListRandom);
        cmd("#", Command::BeginTag);
        cmd("/#", Command::EndTag);
        fn("+", NativeOp::Add);
        fn("-", NativeOp::Subtract);
        fn("/", NativeOp::Divide);
        fn("*", NativeOp::Multiply);
        fn("%", NativeOp::Mod);
        fn("_", NativeOp::Negate);
        fn("==", NativeOp::Equal);
        fn(">", NativeOp::Greater);
        fn("<", NativeOp::Less);
        fn(">=", NativeOp::GreaterOrEqual);
        fn("<=", NativeOp::LessOrEqual);
        fn("!=", NativeOp::NotEqual);
        fn("!", NativeOp::Not);
        fn("&&", NativeOp::And);
        fn("||", NativeOp::Or);
        fn("MIN", NativeOp::Min);
        fn("MAX", NativeOp::Max);
        fn("POW", NativeOp::Pow);
        fn("FLOOR", NativeOp::Floor);
        fn("CEILING", NativeOp::Ceiling);
        fn("INT", NativeOp::Int);
        fn("FLOAT", NativeOp::Float);
        fn("?", NativeOp::Has);
        fn("!?", NativeOp::Hasnt);
        // Written with a prefix because a bare "^" would read as an empty string.
        fn("L^", NativeOp::Intersect);
        fn("LIST_MIN", NativeOp::ListMin);
        fn("LIST_MAX", NativeOp::ListMax);
        fn("LIST_ALL", NativeOp::All);
        fn("LIST_COUNT", NativeOp::Count);
        fn("LIST_VALUE", NativeOp::ValueOfList);
        fn("LIST_INVERT", NativeOp::Invert);
        t["<>"] = TokenInfo{Op::Glue, 0};
        return t;
    }();
    return table;
}

}  // namespace

bool LookUpToken(std::string_view token, TokenInfo& info) {
    const auto& table = Table();
    auto it = table.find(token);
    if (it == table.end()) return false;
    info = it->second;
    return true;
}

}  // namespace engine::ink
