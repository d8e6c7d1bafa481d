#pragma once

#include <iosfwd>
#include <string>

namespace playtest {

class Driver;

/// Plays a script, a step a line, and writes what its steps print to `out`. Blank lines and lines that start with #
/// are skipped. A step that cannot be read or done is a StepFailed that gives `name` and the line.
///
///     wait SECONDS
///     tap OBJECT-NAME
///     drag X1 Y1 X2 Y2 SECONDS    in reference pixels, y up
///     back
///     shot NAME
///     texts                       prints the visible texts
///     buttons                     prints the names of what can be tapped
void PlayScript(Driver& driver, std::istream& script, const std::string& name, std::ostream& out);

} // namespace playtest
