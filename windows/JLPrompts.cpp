/*
 * Builds the default prompt functions: each factory returns a lambda that forwards to the
 * program's message boxes or to Qt's file dialogs. A window holds these lambdas, and a test can
 * put its own in their place.
 */
#include "JLPrompts.h"

#include "JLMessageBox.h"

#include <QFileDialog>

namespace JLPrompts {

Reporter errorBox()
{
    return
        [](QWidget *parent, const QString &title, const QString &text) { JLMessageBox::critical(parent, title, text); };
}

Reporter informationBox()
{
    return [](QWidget *parent, const QString &title, const QString &text) {
        JLMessageBox::information(parent, title, text);
    };
}

Asker questionBox()
{
    return [](QWidget *parent, const QString &title, const QString &text) {
        return JLMessageBox::question(parent, title, text);
    };
}

FileChooser fileDialog(const QString &defaultSuffix)
{
    return [defaultSuffix](QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                           bool forSaving) {
        if (!forSaving)
            return QFileDialog::getOpenFileName(parent, caption, folder, filter);
        if (defaultSuffix.isEmpty())
            return QFileDialog::getSaveFileName(parent, caption, folder, filter);
        // Setting a default suffix needs a dialog object, because the static helpers take none.
        QFileDialog dialog(parent, caption, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        // Cancelling, or accepting with nothing selected, gives the empty string that callers read
        // as cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

} // namespace JLPrompts
