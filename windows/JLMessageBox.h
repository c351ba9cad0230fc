#pragma once

#include <QMessageBox>

// The program's message boxes: errors, reports and questions, each with its
// whole text on screen. The text wraps, the box stays within two thirds of
// the screen in both directions, and what does not fit goes to the box's
// detailed text. Every window shows its boxes through these functions.
//
// The box is sized when it is shown and again when its text (or its font
// or style) changes, never in answer to the events its own sizing causes:
// a box that refitted itself on every event would never settle, and the
// program would spin while it waits for the user.
class JLMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    JLMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                 QWidget *parent = nullptr);

    // A critical box with an OK button.
    static void critical(QWidget *parent, const QString &title, const QString &text);
    // An information box with an OK button.
    static void information(QWidget *parent, const QString &title, const QString &text);
    // A question box with Yes and No buttons; true when the answer was Yes.
    static bool question(QWidget *parent, const QString &title, const QString &text);

    // The share of the screen's width and height a box may take.
    static constexpr int kScreenShareNumerator = 2;
    static constexpr int kScreenShareDenominator = 3;
    // The longest run of characters without a break opportunity a text may
    // keep: longer runs (paths, addresses) get invisible break points so that
    // they wrap instead of widening the box.
    static constexpr int kLongestUnbrokenRun = 24;

    // The text with a zero-width space after separators of every run longer
    // than kLongestUnbrokenRun, and every kLongestUnbrokenRun characters
    // where a run has none.
    static QString breakable(const QString &text);

    // A new text for a box already made, shown or not.
    void setMessage(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QSize screenLimit() const;
    bool fits(const QSize &limit);
    void fitToScreen();

    QString m_fullText;
    bool m_fitting = false;
};
