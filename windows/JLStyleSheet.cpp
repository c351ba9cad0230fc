/*
 * Holds the dark theme: a table of named colours, a function that swaps each @name token in style
 * sheet text for its colour, and the builder of the application-wide sheet. build() writes every
 * rule with tokens such as @field or @accent, joins the rules and themes the whole text once at
 * the end. Only fixed colours such as #FFFFFF appear written out. indicators() returns check and
 * radio indicator rules that still hold their tokens, for themed() to resolve.
 */
#include "JLStyleSheet.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The palette: dialog background; fields, buttons, tool tips, lists and
// bars; borders; the lower border of fields; pressed buttons; default
// buttons and selections; hovered items; combo lists; scroll handles; label
// text; text in fields; disabled text; the print dialog's settings panel.
struct PaletteColour
{
    const char *name;
    const char *colour;
};
// colour() matches these names exactly and case-sensitively; a name missing here leaves its @token
// unchanged in the themed text.
constexpr PaletteColour kPalette[] = {
    {"dialog", "#555555"},  {"field", "#4c4c4c"},  {"border", "#363636"}, {"fieldEdge", "#282828"},
    {"pressed", "#1c1c1d"}, {"accent", "#366fac"}, {"hover", "#595959"},  {"list", "#bfbfbf"},
    {"handle", "#ababab"},  {"label", "#cccbcc"},  {"text", "#ffffff"},   {"disabled", "#999999"},
    {"panel", "#494949"},
};

} // namespace

QString JLStyleSheet::colour(const QString &name)
{
    // A linear search over the thirteen entries. An unknown name gives an empty string, which
    // themed() reads as no match.
    for (const PaletteColour &entry : kPalette) {
        if (name == QLatin1String(entry.name))
            return QLatin1String(entry.colour);
    }
    return QString();
}

QString JLStyleSheet::indicators()
{
    // A raw string whose @ tokens are not replaced here.
    return QStringLiteral(R"(
QCheckBox::indicator, QRadioButton::indicator {
    width: 12px; height: 12px; background-color: @field; border: 1px solid @border;
}
QCheckBox::indicator { border-radius: 3px; }
QRadioButton::indicator { border-radius: 7px; }
QCheckBox::indicator:checked { background-color: @accent; image: url(:/icons/general/checkmarkWhite); }
QRadioButton::indicator:checked { background-color: @accent; image: url(:/icons/general/radioWhite); }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { background-color: #939393; }
)");
}

QString JLStyleSheet::themed(const QString &text)
{
    // Matches letters only, as many as follow the @, so "@fieldEdge" is taken whole as fieldEdge
    // and never as field followed by Edge. The expression is built once for all calls.
    static const QRegularExpression token(QStringLiteral("@([A-Za-z]+)"));
    QString result;
    qsizetype at = 0;
    for (auto matches = token.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QString value = colour(match.captured(1));
        // Copies the text between the previous match and this one, then the colour, or the token
        // itself when the name is unknown: "@panel" becomes "#494949", while "@nothing" stays as
        // it is.
        result += text.mid(at, match.capturedStart() - at);
        result += value.isEmpty() ? match.captured() : value;
        at = match.capturedEnd();
    }
    // Appends whatever follows the last token; text without tokens comes back unchanged.
    return result + text.mid(at);
}

QString JLStyleSheet::build(const QString &fontFamily, int fontPointSize)
{
    // The family is quoted so that one with spaces stays a single value; with 10 points, S is
    // "10pt".
    const QString F = QLatin1Char('\'') + fontFamily + QLatin1Char('\'');
    const QString S = QString::number(fontPointSize) + QStringLiteral("pt");
    // The look of every edit field, shared by spin boxes, line and text edits and push buttons.
    // Its lower border takes @fieldEdge, which is darker than @border.
    const QString field = QStringLiteral("font-size: %1; background-color: @field; color: @text; "
                                         "border: 1px solid @border; border-bottom: 1px solid @fieldEdge; "
                                         "border-radius: 5px; padding: 2px;")
                              .arg(S);
    // A fixed height of 20 px for spin boxes and buttons; line and text edits keep the plain
    // field.
    const QString fieldWithHeight = field + QStringLiteral(" height: 20px;");

    QStringList rules;
    // Rules are kept in the order written. Where two selectors are equally specific, the later
    // rule wins for the properties both set.
    auto rule = [&rules](const QString &selector, const QString &declarations) {
        rules << selector + QStringLiteral(" { ") + declarations + QStringLiteral(" }");
    };
    // Every widget takes the chosen family and size unless a later rule sets its own.
    rule(QStringLiteral("*"), QStringLiteral("font-family: %1; font-size: %2; font-weight: regular;").arg(F, S));
    rule(QStringLiteral("*:disabled"), QStringLiteral("color: @disabled !important;"));
    rule(QStringLiteral("QMainWindow::separator"), QStringLiteral("width: 1; height: 1; color: black;"));
    rule(QStringLiteral("QDialog, QProgressDialog"), QStringLiteral("background-color: @dialog;"));
    rule(QStringLiteral("QToolTip"),
         QStringLiteral("font-size: %1; background-color: @field; color: @label; "
                        "border: 1px solid @border;")
             .arg(S));
    rule(QStringLiteral("QStatusBar"), QStringLiteral("color: @label;"));
    rule(QStringLiteral("QFrame[frameShape=\"5\"]"), QStringLiteral("color: @border;"));
    rule(QStringLiteral("QFrame[frameShape=\"4\"]"), QStringLiteral("color: @border;"));
    rule(QStringLiteral("QTableWidget"), QStringLiteral("background-color: #FFFFFF;"));
    rule(QStringLiteral("QSpinBox, QDoubleSpinBox, JLToolButtonColorSelector"), fieldWithHeight);
    rule(QStringLiteral("QLineEdit, QTextEdit"), field);
    rule(QStringLiteral("QPushButton"), fieldWithHeight);
    rule(QStringLiteral("QPushButton:pressed, QPushButton:default:pressed"),
         QStringLiteral("font-size: %1; background-color: @pressed;").arg(S));
    rule(QStringLiteral("QPushButton:default"), QStringLiteral("background-color: @accent;"));
    rule(QStringLiteral("QComboBox"),
         QStringLiteral("min-height: 23px; max-height: 23px; height: 23px; padding: 0; padding-left: 2px;"));
    rule(QStringLiteral("QComboBox QAbstractItemView"),
         QStringLiteral("selection-background-color: @accent; selection-color: @text; background-color: @field; "
                        "color: @text; border: 1px solid @border; border-bottom: 1px solid @fieldEdge; "
                        "border-radius: 5px; padding: 2px; outline: 0px;"));
    rule(QStringLiteral("QComboBox QAbstractItemView::item:hover"), QStringLiteral("background-color: @hover;"));
    rule(QStringLiteral("QComboBox::drop-down"),
         QStringLiteral("border-top: 0px; border-right: 0px; border-bottom: 0px; border-left: 1px solid @border;"));
    rule(QStringLiteral("QComboBox::drop-down:pressed"), QStringLiteral("background-color: @pressed;"));
    rule(QStringLiteral("QComboBox::down-arrow"), QStringLiteral("image: url(\":/icons/toolbar/splitButtonDown\");"));
    // Every drop-down list looks like the print dialog's: dark text on grey
    // in rows of 20 px. A list shown as a menu instead would take the
    // field's white text onto this grey and grow to the screen's height with
    // long lists such as the paper sizes; as a list it shows
    // maxVisibleItems entries and scrolls.
    rule(QStringLiteral("QComboBox"), QStringLiteral("combobox-popup: 0;"));
    // Repeats the earlier list rule: being later, its text colour, its grey background from
    // @handle and its border replace those set above, while the earlier border-radius, padding and
    // outline stay.
    rule(QStringLiteral("QComboBox QAbstractItemView"),
         QStringLiteral("color: #2b2b2b; background-color: @handle; border: 1px solid @border; min-height: 50px; "
                        "selection-color: @text; selection-background-color: @accent;"));
    rule(QStringLiteral("QComboBox QAbstractItemView::item"), QStringLiteral("min-height: 20px;"));
    rule(QStringLiteral("QMessageBox"), QStringLiteral("font-size: %1; button-layout: 1;").arg(S));
    // No minimum width on the text: the box chooses its width from the
    // text, and a fixed one would stop the text wrapping and cut it off.
    rule(QStringLiteral("QMessageBox #qt_msgbox_label"), QStringLiteral("text-align: right;"));
    rule(QStringLiteral("QMessageBox QPushButton"), QStringLiteral("min-width: 100px;"));
    rule(QStringLiteral("QMessageBox QPushButton:pressed"),
         QStringLiteral("font-size: %1; background-color: @pressed; border: 1px solid @border; "
                        "border-bottom: 1px solid @fieldEdge;")
             .arg(S));
    rule(QStringLiteral("QMessageBox QPushButton:default:pressed"),
         QStringLiteral("font-size: %1; background-color: @pressed;").arg(S));
    rule(QStringLiteral("QMessageBox QPushButton:default"),
         QStringLiteral("font-size: %1; background-color: @accent;").arg(S));
    rule(QStringLiteral("QLabel"), QStringLiteral("font-size: %1; color: @label;").arg(S));
    rule(QStringLiteral("QStandardItem"), QStringLiteral("font-size: %1;").arg(S));
    rule(QStringLiteral("QDialogButtonBox"), QStringLiteral("button-layout: 1;"));
    rule(QStringLiteral("QDialogButtonBox QPushButton"), fieldWithHeight + QStringLiteral(" width: 100px;"));
    rule(QStringLiteral("QDialogButtonBox QPushButton:pressed"),
         QStringLiteral("font-size: %1; background-color: @pressed;").arg(S));
    rule(QStringLiteral("QDialogButtonBox QPushButton:default"),
         QStringLiteral("font-size: %1; background-color: @accent;").arg(S));
    rule(QStringLiteral("QProgressBar"),
         QStringLiteral("background-color: @field; border: 1px solid @border; border-radius: 5px;"));
    rule(QStringLiteral("QProgressBar::chunk"), QStringLiteral("background-color: @accent; border-radius: 5px;"));

    // Scroll bars, horizontal first, then the same set for vertical bars.
    const struct
    {
        const char *axis;
        const char *margins;
        const char *addPosition;
        const char *subPosition;
        const char *arrowA;
        const char *arrowB;
        const char *imageA;
        const char *imageB;
        const char *lengthProperty;
        const char *minLengthProperty;
        const char *thicknessProperty;
    } bars[] = {
        {"horizontal", "0px 20px 0 20px", "right", "left", "left-arrow", "right-arrow", "triangularArrowheadLeft",
         "triangularArrowheadRight", "width", "min-width", "height"},
        {"vertical", "20px 0px 20px 0px", "bottom", "top", "up-arrow", "down-arrow", "triangularArrowheadUp",
         "triangularArrowheadDown", "height", "min-height", "width"},
    };
    for (const auto &bar : bars) {
        const QString axis = QLatin1String(bar.axis);
        // The groove is 15 px thick and leaves a 20 px margin at each end for the 20 px line
        // buttons. For the horizontal bar this reads "QScrollBar:horizontal { background: @field;
        // height: 15px; margin: 0px 20px 0 20px; }".
        rule(QStringLiteral("QScrollBar:%1").arg(axis),
             QStringLiteral("background: @field; %1: 15px; margin: %2;")
                 .arg(QLatin1String(bar.thicknessProperty), QLatin1String(bar.margins)));
        // The handle never shrinks below 20 px along the bar.
        rule(QStringLiteral("QScrollBar::handle:%1").arg(axis),
             QStringLiteral("background: @handle; %1: 20px;").arg(QLatin1String(bar.minLengthProperty)));
        // The add line sits at the far end (right or bottom) and the sub line at the near end,
        // both inside the margin the groove leaves.
        rule(QStringLiteral("QScrollBar::add-line:%1").arg(axis),
             QStringLiteral("background: @field; %1: 20px; subcontrol-position: %2; subcontrol-origin: margin;")
                 .arg(QLatin1String(bar.lengthProperty), QLatin1String(bar.addPosition)));
        rule(QStringLiteral("QScrollBar::sub-line:%1").arg(axis),
             QStringLiteral("background: @field; %1: 20px; subcontrol-position: %2; subcontrol-origin: margin;")
                 .arg(QLatin1String(bar.lengthProperty), QLatin1String(bar.subPosition)));
        // Arrow images are 8 px square, one per direction, taken from the program's resources.
        rule(QStringLiteral("QScrollBar::%1:%2").arg(QLatin1String(bar.arrowA), axis),
             QStringLiteral("width: 8px; height: 8px; border-image: url(\":/icons/general/%1\");")
                 .arg(QLatin1String(bar.imageA)));
        rule(QStringLiteral("QScrollBar::%1:%2").arg(QLatin1String(bar.arrowB), axis),
             QStringLiteral("width: 8px; height: 8px; border-image: url(\":/icons/general/%1\");")
                 .arg(QLatin1String(bar.imageB)));
        // Both %1 take the axis. The pages are left unpainted so the groove's @field shows
        // through.
        rule(QStringLiteral("QScrollBar::add-page:%1, QScrollBar::sub-page:%1").arg(axis),
             QStringLiteral("background: none;"));
    }
    // Themed once over the whole sheet, so every @token from any rule above is replaced in a
    // single pass.
    return themed(rules.join(QLatin1Char('\n')));
}
