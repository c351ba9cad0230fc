#pragma once

#include <QMarginsF>
#include <QString>

// Helpers of the tests that print on a real printer: the virtual PDF queue of
// the private CUPS server that CTest starts for them
// (scripts/cups-test-server.sh), reached through CUPS_SERVER, which points at
// the server's socket. The queue writes every job as a PDF file named after
// the job's document name into the server's output folder, so what went
// through the spooler can be read back like any other PDF.
namespace JLTest {

// The queue's name, as the print dialog lists it. It is the server's default
// printer, and its driver has no hardware margins.
inline constexpr char kCupsTestPrinter[] = "JackloomTestPDF";

// A second queue, the same virtual printer with a driver whose printable
// area leaves margins on every paper, different on each side so that a
// swapped side shows. Nothing is printed on it; it is there for what the
// toolkit and the dialog make of a driver's minimum margins.
inline constexpr char kCupsMarginsTestPrinter[] = "JackloomTestMargins";

// That driver's margins in points, as the start script writes them into its
// PPD: left, top, right, bottom.
inline constexpr QMarginsF kCupsMarginsTestMarginsPt(10, 22, 18, 14);

// Label printers, each a queue made from its real driver's PPD, whose
// printer data the server writes to a file per job (see
// waitForCupsLabelOutput): a tape printer (Brother PT-P700, 180 dpi, tapes
// of 3.5 to 24 mm without margins), a roll printer (Brother QL-570, 300 dpi,
// 62 mm roll and die-cut labels, margins of its own) and a label writer
// (DYMO LabelWriter 450, 300 dpi, die-cut labels). A queue whose driver is
// not installed is missing; cupsTestQueueUnavailableReason() says so.
inline constexpr char kCupsTapeTestPrinter[] = "JackloomTestTape";
inline constexpr char kCupsRollTestPrinter[] = "JackloomTestRoll";
inline constexpr char kCupsLabelWriterTestPrinter[] = "JackloomTestLabelWriter";

// Why the test printer cannot be used in this run, for QSKIP; empty when the
// server is up. The reason is the one the start script left when it could
// not start a server here (not root, CUPS missing, cupsd refusing).
QString cupsTestUnavailableReason();
// The same for one queue: also when the server runs without it.
QString cupsTestQueueUnavailableReason(const QString &queue);

// The folder the queue writes its jobs to.
QString cupsTestOutputFolder();

// The queue's PPD as the server keeps it: the driver's papers and options,
// to check what the toolkit reports against.
QString cupsTestPpdFile();
QString cupsTestPpdFile(const QString &queue);

// Waits until the job printed with the given document name has left the
// spooler, and returns its PDF file. The name should be made of letters,
// digits, '-' and '_' and be unique in the run: the virtual printer replaces
// other characters in the file name, and other tests print on the same queue
// at the same time. Returns an empty path with a message (the spooler's view
// of its jobs and its last log lines) when the job came out without a file,
// or not within timeoutMs, a guard against a hung spooler and not a measure
// of its speed.
QString waitForCupsOutput(const QString &documentName, QString *error = nullptr, int timeoutMs = 120000);

// The same for a label printer's queue: the file holding what its driver
// sent the printer for the job of that document name (the same rules for
// the name).
QString waitForCupsLabelOutput(const QString &queue, const QString &documentName, QString *error = nullptr,
                               int timeoutMs = 120000);

} // namespace JLTest
