/*
 * Reads a script line by line and plays each step on the driver before it reads the next, so the
 * steps above a bad line have been played by the time it fails. PlayScript takes the first word as
 * the step and passes the rest of the line to PlayStep as Arguments. These read from the line's
 * stream on demand, and each read moves it on, so values must be asked for in the order in which
 * they are written.
 */
#include "playtest/Script.h"

#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "playtest/Driver.h"
#include "playtest/Screen.h"

namespace playtest {
namespace {

/// A day, far beyond any playtest and far within what the frame count can hold.
constexpr float kLongestSeconds = 86400;

/// The words of a step after its first.
class Arguments {
public:
    explicit Arguments(std::istream& words) : words(words) {}

    float Number() {
        float number = 0;
        if (!(words >> number)) throw StepFailed("a number is missing");
        return number;
    }

    float Seconds() {
        const float seconds = Number();
        if (seconds < 0 || seconds > kLongestSeconds) throw StepFailed(fmt::format("cannot last {} s", seconds));
        return seconds;
    }

    // Braces fix the evaluation from left to right, so x is read before y.
    platform::Vec2 Point() { return {Number(), Number()}; }

    /// The rest of the line, which may hold spaces.
    std::string Name() {
        std::string name = Rest();
        if (name.empty()) throw StepFailed("a name is missing");
        return name;
    }

    void End() {
        if (const std::string rest = Rest(); !rest.empty()) throw StepFailed("did not expect \"" + rest + "\"");
    }

private:
    std::string Rest() {
        std::string rest;
        std::getline(words >> std::ws, rest);
        // If nothing but blanks is left, npos + 1 wraps to 0 and the result is empty. Trimming \r
        // lets scripts with Windows line ends work.
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

    std::istream& words;
};

std::vector<std::string> ButtonNames() {
    std::vector<std::string> names;
    for (const Tappable& tappable : Tappables()) names.push_back(tappable.name);
    return names;
}

void PlayStep(Driver& driver, const std::string& step, Arguments arguments, std::ostream& out) {
    if (step == "wait") {
        driver.Wait(arguments.Seconds());
    } else if (step == "tap") {
        driver.Tap(arguments.Name());
    } else if (step == "drag") {
        // The points are read in separate statements because the order in which a call's arguments
        // are evaluated is not fixed.
        const platform::Vec2 from = arguments.Point();
        const platform::Vec2 to = arguments.Point();
        driver.Drag(from, to, arguments.Seconds());
    } else if (step == "back") {
        driver.Back();
    } else if (step == "shot") {
        out << "shot: " << driver.Shot(arguments.Name()) << '\n';
    } else if (step == "texts") {
        out << fmt::format("texts: {}\n", VisibleTexts());
    } else if (step == "buttons") {
        out << fmt::format("buttons: {}\n", ButtonNames());
    } else {
        throw StepFailed("no step named \"" + step + "\"");
    }
    // Checked after the step is done, so "back now" presses back and then fails.
    arguments.End();
}

} // namespace

void PlayScript(Driver& driver, std::istream& script, const std::string& name, std::ostream& out) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::istringstream words(line);
        std::string step;
        if (!(words >> step) || step.starts_with('#')) continue;
        try {
            PlayStep(driver, step, Arguments(words), out);
        } catch (const StepFailed& failure) {
            throw StepFailed(fmt::format("{}:{}: {}", name, number, failure.what()));
        }
    }
}

} // namespace playtest
