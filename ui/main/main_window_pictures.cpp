// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/main_window_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kolmar::ui {

namespace {

QPixmap blank(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

void aphid(QPainter& p, QPointF at, double r)
{
    p.setPen(QPen(QColor(60, 110, 40), r * 0.15));
    for (int k = -1; k <= 1; ++k) {
        p.drawLine(at + QPointF(k * r * 0.5, 0), at + QPointF(k * r * 0.9, r * 0.9));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 200, 90));
    p.drawEllipse(at, r, r * 0.7);
}

} // namespace

QPixmap decorativePicture(QSize size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double u = std::min(w, h);

    // The leaf and its veins.
    QPainterPath leaf;
    leaf.moveTo(w * 0.08, h * 0.78);
    leaf.cubicTo(w * 0.25, h * 0.05, w * 0.80, h * 0.02, w * 0.94, h * 0.22);
    leaf.cubicTo(w * 0.86, h * 0.70, w * 0.40, h * 0.98, w * 0.08, h * 0.78);
    p.setPen(QPen(QColor(40, 100, 40), u * 0.01));
    p.setBrush(QColor(120, 190, 90));
    p.drawPath(leaf);
    p.setPen(QPen(QColor(60, 130, 55), u * 0.008));
    p.drawLine(QPointF(w * 0.08, h * 0.78), QPointF(w * 0.94, h * 0.22));
    for (int k = 1; k <= 5; ++k) {
        const double t = k / 6.0;
        const QPointF on(w * (0.08 + 0.86 * t), h * (0.78 - 0.56 * t));
        p.drawLine(on, on + QPointF(-u * 0.06, -u * 0.16));
        p.drawLine(on, on + QPointF(u * 0.10, u * 0.10));
    }

    // Aphids ahead of the beetle.
    aphid(p, QPointF(w * 0.70, h * 0.36), u * 0.035);
    aphid(p, QPointF(w * 0.78, h * 0.30), u * 0.03);
    aphid(p, QPointF(w * 0.64, h * 0.46), u * 0.028);

    // The lady beetle: legs, body, head, spots.
    const QPointF c(w * 0.42, h * 0.55);
    const double r = u * 0.16;
    p.setPen(QPen(Qt::black, u * 0.012));
    for (int k = -1; k <= 1; ++k) {
        p.drawLine(c + QPointF(k * r * 0.5, -r * 0.2), c + QPointF(k * r * 0.8 - r * 0.3, -r * 1.15));
        p.drawLine(c + QPointF(k * r * 0.5, r * 0.2), c + QPointF(k * r * 0.8 + r * 0.3, r * 1.15));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c + QPointF(r * 1.0, -r * 0.35), r * 0.45, r * 0.42);
    p.setBrush(QColor(215, 30, 30));
    p.drawEllipse(c, r * 1.15, r * 0.95);
    p.setPen(QPen(Qt::black, u * 0.01));
    p.drawLine(c + QPointF(-r * 1.15, 0), c + QPointF(r * 1.15, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QPointF d : {QPointF(-0.55, -0.45), QPointF(0.1, -0.55), QPointF(0.6, -0.35), QPointF(-0.5, 0.45),
                            QPointF(0.15, 0.55), QPointF(0.62, 0.35)})
        p.drawEllipse(c + QPointF(d.x() * r, d.y() * r), r * 0.16, r * 0.16);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(r * 1.22, -r * 0.52), r * 0.08, r * 0.08);
    return pm;
}

QPixmap notePicture(QSize size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(size.width() * 0.15, size.height() * 0.08, size.width() * 0.7, size.height() * 0.84);
    p.setPen(QPen(QColor(120, 100, 40), 1.5));
    p.setBrush(QColor(255, 245, 170));
    p.drawRoundedRect(page, 3, 3);
    p.setPen(QPen(QColor(90, 120, 200), 1));
    for (int k = 1; k <= 5; ++k) {
        const double y = page.top() + page.height() * k / 6.5;
        p.drawLine(QPointF(page.left() + 4, y), QPointF(page.right() - 4, y));
    }
    p.setPen(QPen(QColor(200, 30, 30), 2.5));
    p.drawText(page, Qt::AlignCenter, QStringLiteral("!"));
    return pm;
}

QPixmap quizPicture(QSize size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, size.width() - 4, size.height() - 4);
    p.setPen(QPen(QColor(30, 60, 140), 2));
    p.setBrush(QColor(200, 225, 255));
    p.drawEllipse(r);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(static_cast<int>(r.height() * 0.6));
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

} // namespace kolmar::ui
