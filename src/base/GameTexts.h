#pragma once

#include <string>
#include <string_view>

#include "base/actions/ActionTextData.h"
#include "base/actions/ActionTextID.h"
#include "base/actions/Month.h"

// The localised texts that the records show (a risk degree, a month, an action's texts). The
// localisation's text stores install themselves when they are made, so a record reads the
// same store the rest of the game reads, and reads nothing before one exists.
class UiTextSource {
public:
    static const UiTextSource* Current() { return current_; }

    virtual std::string GetText(std::string_view identifier) const = 0;
    virtual std::string Month(VOVER::Month month) const = 0;
    // The abbreviation of the texts' language, for case changes by that language's rules.
    virtual std::string LanguageAbbreviation() const { return "en"; }

protected:
    UiTextSource() { current_ = this; }
    ~UiTextSource() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline const UiTextSource* current_ = nullptr;
};

class ActionTextSource {
public:
    static ActionTextSource* Current() { return current_; }

    virtual ActionTextData& GetActionText(keys::ActionTextID id) = 0;

protected:
    ActionTextSource() { current_ = this; }
    ~ActionTextSource() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline ActionTextSource* current_ = nullptr;
};
