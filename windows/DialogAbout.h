#pragma once

#include <QDialog>

class JLApplicationContext;
class QLabel;
class QPushButton;

// The about box: the product logo, name and version, the copyright line and
// a link to the maker's web site. Run modally by the main window.
class DialogAbout : public QDialog
{
    Q_OBJECT

public:
    DialogAbout(const JLApplicationContext *context, QWidget *parent = nullptr);
    ~DialogAbout() override;

public slots:
    void on_pushButtonOK_clicked();
    void on_label_4_linkActivated(const QString &link);

private:
    const JLApplicationContext *m_context;
};
