#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

class JLApplicationContext;

// The application object: registers the embedded fonts and remembers the
// font families, applies the dark style sheet, keeps the file association in
// place, forwards the operating system's requests to open a file to the main
// window, and turns an exception escaping an event handler into a logged,
// fatal stop rather than undefined behaviour.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv, JLApplicationContext *context);
    ~Application() override;

    // The window that file-open requests go to; requests before it is set
    // are swallowed.
    void setMainWindow(QWidget *window) { m_mainWindow = window; }
    QWidget *mainWindow() const { return m_mainWindow; }

    bool event(QEvent *event) override;
    bool notify(QObject *receiver, QEvent *event) override;

    // Whether the network layer can speak TLS; updates need it.
    static bool supportsTls();

private:
    void registerFileAssociation();

    QPointer<QWidget> m_mainWindow;
    JLApplicationContext *m_context;
};
