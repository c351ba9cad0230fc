#pragma once

#include <QString>

#include <functional>

class QWidget;

// The prompts windows and dialogs show, as functions: each window holds the
// ones it uses, and a test replaces them to answer and to see what was said.
namespace JLPrompts {

// Tells the user something under a title: an error or a notice.
using Reporter = std::function<void(QWidget *parent, const QString &title, const QString &text)>;
// Asks a yes/no question; true for Yes.
using Asker = std::function<bool(QWidget *parent, const QString &title, const QString &text)>;
// Asks for a file to open or to save: the chosen path, or empty when
// cancelled.
using FileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &folder,
                                          const QString &filter, bool forSaving)>;

// The program's own message boxes (JLMessageBox), which show their whole
// text on any screen.
Reporter errorBox();
Reporter informationBox();
Asker questionBox();
// The standard open and save dialogs. With a default suffix, a name typed
// without one gets it before the save dialog asks about replacing a file.
FileChooser fileDialog(const QString &defaultSuffix = QString());

} // namespace JLPrompts
