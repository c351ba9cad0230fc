#include "JLWorkProgress.h"

#include <QApplication>
#include <QCursor>
#include <QProgressDialog>

namespace {

// The dialog's bar counts in thousandths: a job's steps may be many more
// than an int holds.
constexpr int kBarSteps = 1000;

// Wide enough for the program's name in the title bar and a bar that shows
// its movement; a narrow box would have its title cut.
constexpr int kMinimumDialogWidth = 360;

} // namespace

int JLWorkProgress::s_running = 0;
int JLWorkProgress::s_dialogDelayMs = JLWorkProgress::kDefaultDialogDelayMs;
int JLWorkProgress::s_eventIntervalMs = JLWorkProgress::kEventIntervalMs;

JLWorkProgress::JLWorkProgress(QWidget *parent, const QString &label)
    : m_parent(parent)
    , m_label(label)
    , m_progress([this](qint64 done, qint64 total) { return report(done, total); })
{
    ++s_running;
    m_started.start();
    m_sinceEvents.start();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

JLWorkProgress::~JLWorkProgress()
{
    if (m_dialog)
        m_dialog->hide();
    m_dialog.reset();
    QGuiApplication::restoreOverrideCursor();
    --s_running;
}

bool JLWorkProgress::report(qint64 done, qint64 total)
{
    if (!m_dialog && m_started.elapsed() >= s_dialogDelayMs) {
        m_dialog = std::make_unique<QProgressDialog>(m_label, tr("Cancel"), 0, kBarSteps, m_parent);
        m_dialog->setObjectName(QStringLiteral("workProgress"));
        m_dialog->setWindowTitle(QApplication::applicationDisplayName());
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setMinimumWidth(kMinimumDialogWidth);
        m_dialog->show();
        // The dialog takes clicks: over it the cursor says the program is
        // busy but still answers.
        QGuiApplication::changeOverrideCursor(QCursor(Qt::BusyCursor));
    }
    if (m_dialog && total > 0) {
        const int value = int(std::min<qint64>(kBarSteps, done * kBarSteps / total));
        if (value != m_dialog->value())
            m_dialog->setValue(value);
    }
    if (m_sinceEvents.elapsed() >= s_eventIntervalMs) {
        m_sinceEvents.restart();
        QCoreApplication::processEvents(m_dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    return !(m_dialog && m_dialog->wasCanceled());
}
