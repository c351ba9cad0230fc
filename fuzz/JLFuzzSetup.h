#pragma once

class JLApplicationContext;

// What every fuzz target needs before its first input: user folders of its
// own (so no settings file of the user's changes what is read), the
// offscreen platform unless one was chosen, Qt's warnings dropped unless
// JL_FUZZ_VERBOSE is set, a Gui application for the fonts (a widgets
// application where graphics scenes are drawn), and a context
// with the fuzzers' own key (never the shipped one) and the embedded fonts.
// Everything lives until the process ends.
namespace JLFuzzSetup {

enum Application { GuiApplication, WidgetsApplication };

const JLApplicationContext *start(const char *programName, Application application = GuiApplication);

// Whether JL_FUZZ_VERBOSE asks for the targets' own notes.
bool verbose();

} // namespace JLFuzzSetup
