// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace kolmar::ui {

QIcon kolmarIcon()
{
    // Drawn here rather than left to Qt's SVG icon plugin, which a Qt
    // installation may lack.
    QSvgRenderer renderer(QStringLiteral(":/kolmar/kolmar.svg"));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace kolmar::ui
