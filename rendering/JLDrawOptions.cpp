/*
 * Gives the main window's draw options: the struct's defaults, with a 14-point application font
 * for titles.
 */
#include "JLDrawOptions.h"

#include <QGuiApplication>

JLDrawOptions JLDrawOptions::mainWindowDefaults()
{
    JLDrawOptions options;
    options.titleFont = QGuiApplication::font();
    options.titleFont.setPointSize(14);
    return options;
}
