// What a screen reader reads of a one-line edit field, such as the prompt's.
#pragma once

namespace zolt::qt {

// Qt's own description of a line edit reports its text attributes as a run of no characters.
// Orca splits a line by those runs before it speaks it, so a prompt's field was announced
// without its suggested value. This one reports the whole text as one run and otherwise
// gives what Qt's does. Takes effect for fields made after it, once the application is made:
// Qt asks the descriptions installed last first, and the application installs Qt's own as it
// starts. Installing it again changes nothing.
void InstallLineEditAccessible();

}  // namespace zolt::qt
