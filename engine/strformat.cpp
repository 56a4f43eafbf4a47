// One cell of the fixed-layout output: a text padded with a fill character.
#include "mainwidget.h"

QString mainWidget::strFormat(QString text, int width, QChar fill, QChar side)
{
    if (width <= 0 || text.length() >= width || fill.unicode() == 0)
        return text;
    const QString padding(width - text.length(), fill);
    if (side == QLatin1Char('l') || side == QLatin1Char('L'))
        return padding + text;  // right-aligned
    if (side == QLatin1Char('r') || side == QLatin1Char('R'))
        return text + padding;  // left-aligned
    return text;
}
