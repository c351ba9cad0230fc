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

FileChooser fileDialog()
{
    return [](QWidget *parent, const QString &caption, const QString &folder, const QString &filter, bool forSaving) {
        return forSaving ? QFileDialog::getSaveFileName(parent, caption, folder, filter)
                         : QFileDialog::getOpenFileName(parent, caption, folder, filter);
    };
}

} // namespace JLPrompts
