// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/pictures.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kolmar::ui {

namespace {

// Stage colours shared by every picture.
const QColor EggColour(0xf2, 0xdc, 0x8c);
const QColor LarvaColour(0x6a, 0xa8, 0x4f);
const QColor PupaColour(0xa9, 0x7c, 0x50);
const QColor FemaleColour(0xd1, 0x3f, 0x4e);
const QColor MaleColour(0x2f, 0x73, 0xb5);
// Ink is the default of text(), Accent serves headings, Muted captions and axes. Paper is the
// ground of the small pictures and also the colour of the holes in stageDamagePicture(); the two
// must stay equal or the holes show as spots.
const QColor Ink(0x22, 0x2a, 0x33);
const QColor Muted(0x5a, 0x65, 0x70);
const QColor Accent(0x1d, 0x5c, 0x8a);
const QColor Paper(0xfb, 0xfa, 0xf5);
const QColor LeafColour(0x8c, 0xc4, 0x5e);

// Sizes are in picture units, not points: a pixel size is scaled by the painter's transform along
// with the lines, so lettering and drawing keep their proportion. The value is rounded, as
// setPixelSize() takes an int (16.5 gives 17), and kept at 1 or more because Qt rejects a size of
// 0.
QFont fontPx(double px, bool bold = false, bool italic = false)
{
    QFont f;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The painter is saved and restored, so the caller's pen survives; the age axis in
// lifeHistoryPicture() sets its pen once and counts on that. A caller's flags replace the default
// ones altogether, so word wrap must be named again where it is wanted. What does not fit r is cut
// off.
void text(QPainter& p, const QRectF& r, const QString& s, double px, const QColor& colour = Ink,
          int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, bool bold = false, bool italic = false)
{
    p.save();
    p.setFont(fontPx(px, bold, italic));
    p.setPen(colour);
    p.drawText(r, flags, s);
    p.restore();
}

void card(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border, double radius = 10)
{
    p.save();
    p.setPen(QPen(border, 1.6));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

void title(QPainter& p, const QRectF& r, const QString& s, double px = 30)
{
    text(p, r, s, px, Accent, Qt::AlignHCenter | Qt::AlignVCenter, true);
}

void numberBadge(QPainter& p, const QPointF& c, double radius, const QString& s, const QColor& fill)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(c, radius, radius);
    p.restore();
    text(p, QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), s, radius * 1.1, Qt::white,
         Qt::AlignCenter, true);
}

// The shaft runs right up to the tip, and a filled triangle is laid over its end. The head grows
// with the line: width 2.5 gives 6 + 7.5 = 13.5 units. Equal points would give angle 0, a head
// pointing right.
void arrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& colour, double width = 2.5,
           Qt::PenStyle style = Qt::SolidLine)
{
    p.save();
    p.setPen(QPen(colour, width, style, Qt::RoundCap));
    p.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double head = 6 + 3 * width;
    QPolygonF tip;
    tip << to << QPointF(to.x() - head * std::cos(angle - 0.4), to.y() - head * std::sin(angle - 0.4))
        << QPointF(to.x() - head * std::cos(angle + 0.4), to.y() - head * std::sin(angle + 0.4));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(tip);
    p.restore();
}

// --- The stages of an insect, drawn around a centre at a scale s (1 = about 40 px long).

void drawEgg(QPainter& p, const QPointF& c, double s)
{
    p.save();
    p.setPen(QPen(EggColour.darker(150), 1.2));
    p.setBrush(EggColour);
    p.drawEllipse(c, 7 * s, 10 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(c.x() - 2.5 * s, c.y() - 4 * s), 2 * s, 3 * s);
    p.restore();
}

// The larva faces right and is not quite centred on c: its last segment reaches 22.5 * s to the
// left and its head 25 * s to the right. Legs come first, then the segments, then the head, each
// covering part of what was drawn before.
void drawLarva(QPainter& p, const QPointF& c, double s)
{
    p.save();
    p.setPen(QPen(LarvaColour.darker(160), 1.5 * s));
    for (int k = 0; k < 3; ++k) { // legs under the front segments
        const double x = c.x() + (6 - 6 * k) * s;
        p.drawLine(QPointF(x, c.y() + 4 * s), QPointF(x - 2 * s, c.y() + 9 * s));
    }
    p.setPen(QPen(LarvaColour.darker(150), 1.0));
    // Segments are drawn from the front (k = 5) to the back, so each one overlaps its neighbour in
    // front. The centres lie 6.5 * s apart while the radius is 5.5 * s, which closes the body; the
    // sine shifts them by at most 1.5 * s for a wavy back.
    for (int k = 5; k >= 0; --k) {
        const double x = c.x() + (-17 + 6.5 * k) * s;
        const double y = c.y() + std::sin(k * 0.9) * 1.5 * s;
        p.setBrush(k % 2 ? LarvaColour : LarvaColour.lighter(115));
        p.drawEllipse(QPointF(x, y), 5.5 * s, 5.5 * s);
    }
    p.setBrush(Ink);
    p.drawEllipse(QPointF(c.x() + 20 * s, c.y() - 0.5 * s), 5 * s, 5 * s);
    p.restore();
}

void drawPupa(QPainter& p, const QPointF& c, double s)
{
    p.save();
    QPainterPath body;
    body.addRoundedRect(QRectF(c.x() - 16 * s, c.y() - 7 * s, 32 * s, 14 * s), 7 * s, 7 * s);
    p.setPen(QPen(PupaColour.darker(150), 1.2));
    p.setBrush(PupaColour);
    p.drawPath(body);
    p.setPen(QPen(PupaColour.darker(170), 1.0));
    for (int k = 1; k < 5; ++k) {
        const double x = c.x() - 16 * s + 6.4 * k * s;
        p.drawLine(QPointF(x, c.y() - 6 * s), QPointF(x, c.y() + 6 * s));
    }
    p.restore();
}

// c is the centre of the body, not of the figure: the antennae reach 23 * s above it and the body
// ends 14 * s below, so more room is needed above. The order matters, since wings, legs and head
// are partly covered by the body and the spots must come last.
void drawAdult(QPainter& p, const QPointF& c, double s, const QColor& colour, bool flying = false)
{
    p.save();
    if (flying) {
        p.setPen(QPen(QColor(120, 140, 160), 1.0));
        p.setBrush(QColor(200, 220, 240, 170));
        p.drawEllipse(QPointF(c.x() - 15 * s, c.y() - 12 * s), 16 * s, 7 * s);
        p.drawEllipse(QPointF(c.x() + 15 * s, c.y() - 12 * s), 16 * s, 7 * s);
    }
    p.setPen(QPen(Ink, 1.4 * s));
    for (int k = -1; k <= 1; ++k) { // legs
        const double y = c.y() + k * 6 * s;
        p.drawLine(QPointF(c.x() - 9 * s, y), QPointF(c.x() - 16 * s, y + 3 * s));
        p.drawLine(QPointF(c.x() + 9 * s, y), QPointF(c.x() + 16 * s, y + 3 * s));
    }
    p.drawLine(QPointF(c.x() - 3 * s, c.y() - 17 * s), QPointF(c.x() - 7 * s, c.y() - 23 * s)); // antennae
    p.drawLine(QPointF(c.x() + 3 * s, c.y() - 17 * s), QPointF(c.x() + 7 * s, c.y() - 23 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(c.x(), c.y() - 14 * s), 6 * s, 5 * s);
    p.setPen(QPen(colour.darker(160), 1.0));
    p.setBrush(colour);
    p.drawEllipse(c, 12 * s, 14 * s);
    p.setPen(QPen(Ink, 1.2 * s));
    p.drawLine(QPointF(c.x(), c.y() - 13 * s), QPointF(c.x(), c.y() + 14 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (const QPointF& d : {QPointF(-6, -4), QPointF(6, -4), QPointF(-5, 6), QPointF(5, 6)})
        p.drawEllipse(QPointF(c.x() + d.x() * s, c.y() + d.y() * s), 2.6 * s, 2.6 * s);
    p.restore();
}

// angle is in degrees and turns the leaf clockwise about the centre of r. At angle 0 the outline
// stays inside r: the control points lie 1.1 and 1.3 half heights away, but the curve itself rises
// to only about 0.9. A turned leaf may reach past r.
void drawLeaf(QPainter& p, const QRectF& r, double angle = 0)
{
    p.save();
    // With the origin moved to the centre, the rotation turns the leaf in place, and the shape can
    // be written in half widths and half heights around (0, 0). Rotating first would swing it
    // about the picture's corner.
    p.translate(r.center());
    p.rotate(angle);
    const double w = r.width() / 2, h = r.height() / 2;
    QPainterPath leaf;
    leaf.moveTo(-w, 0);
    leaf.cubicTo(-w * 0.4, -h * 1.3, w * 0.6, -h * 1.1, w, 0);
    leaf.cubicTo(w * 0.6, h * 1.1, -w * 0.4, h * 1.3, -w, 0);
    p.setPen(QPen(LeafColour.darker(150), 1.4));
    p.setBrush(LeafColour);
    p.drawPath(leaf);
    p.setPen(QPen(LeafColour.darker(140), 1.2));
    p.drawLine(QPointF(-w, 0), QPointF(w * 0.9, 0));
    for (int k = 1; k < 5; ++k) {
        const double x = -w + k * w * 0.38;
        p.drawLine(QPointF(x, 0), QPointF(x + w * 0.25, -h * 0.55));
        p.drawLine(QPointF(x, 0), QPointF(x + w * 0.25, h * 0.55));
    }
    p.restore();
}

// The two curves mirror each other about the vertical through c: one goes down the right side from
// the point, the other back up the left, which closes the outline. The drop reaches 7 * s above c
// and 5 * s below.
void drawDrop(QPainter& p, const QPointF& c, double s, const QColor& colour)
{
    QPainterPath drop;
    drop.moveTo(c.x(), c.y() - 7 * s);
    drop.cubicTo(c.x() + 5 * s, c.y(), c.x() + 4 * s, c.y() + 5 * s, c.x(), c.y() + 5 * s);
    drop.cubicTo(c.x() - 4 * s, c.y() + 5 * s, c.x() - 5 * s, c.y(), c.x(), c.y() - 7 * s);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(drop);
    p.restore();
}

// A small picture's frame and caption: a heading at the top, a line of text at the bottom.
void smallFrame(QPainter& p, const QSizeF& size, const QString& heading, const QString& caption)
{
    // Heading and caption take the strip from 8 to 36 and the last 52 units, so in a picture 250
    // high the figures have the room between y = 36 and y = 198. The inset of 2 keeps the 1.6 wide
    // border clear of the clip that drawPicture() sets at the picture's edge.
    card(p, QRectF(2, 2, size.width() - 4, size.height() - 4), Paper, QColor(0xc9, 0xc4, 0xb0), 12);
    text(p, QRectF(10, 8, size.width() - 20, 28), heading, 19, Accent, Qt::AlignHCenter | Qt::AlignVCenter, true);
    text(p, QRectF(12, size.height() - 52, size.width() - 24, 46), caption, 13, Muted,
         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap);
}

} // namespace

// ---------------------------------------------------------------------------
// The example cohort.

const std::vector<LifeHistory>& exampleLifeHistories()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A negative last duration is the stage in which an N individual died. Each consumption
    // list has one value per day lived, as for individual 19: 3 + 5 + 4 = 12 values. An edit must
    // keep this, and the text of IntroDiagramWindow describes individuals 1, 19 and 20.
    static const std::vector<LifeHistory> cohort{
        {'M', {2, 5, 6, 2}, {0, 0, 1, 4, 6, 8, 9, 0, 0, 0, 0, 0, 0, 4, 2}},
        {'F', {3, 5, 7, 3}, {0, 0, 0, 1, 2, 6, 6, 9, 0, 0, 0, 0, 0, 0, 0, 2, 2, 5}},
        {'M', {3, 4, 6, 3}, {0, 0, 0, 3, 2, 4, 7, 0, 0, 0, 0, 0, 0, 1, 4, 1}},
        {'F', {2, 4, 6, 7}, {0, 0, 3, 3, 4, 8, 0, 0, 0, 0, 0, 0, 6, 3, 2, 6, 6, 3, 4}},
        {'F', {2, 6, 5, 12}, {0, 0, 1, 3, 7, 9, 10, 12, 0, 0, 0, 0, 0, 6, 5, 4, 4, 3, 3, 3, 2, 6, 4, 6, 5}},
        {'M', {3, 7, 7, 6}, {0, 0, 0, 1, 2, 7, 7, 10, 11, 12, 0, 0, 0, 0, 0, 0, 0, 4, 1, 1, 3, 3, 3}},
        {'F', {4, 6, 7, 4}, {0, 0, 0, 0, 1, 4, 7, 6, 8, 12, 0, 0, 0, 0, 0, 0, 0, 6, 5, 4, 5}},
        {'M', {3, 4, 7, 7}, {0, 0, 0, 1, 2, 7, 6, 0, 0, 0, 0, 0, 0, 0, 2, 3, 2, 2, 4, 4, 4}},
        {'F', {2, 5, 7, 9}, {0, 0, 2, 3, 7, 8, 11, 0, 0, 0, 0, 0, 0, 0, 4, 5, 3, 3, 2, 3, 3, 3, 3}},
        {'F', {2, 6, 6, 7}, {0, 0, 2, 2, 5, 9, 10, 12, 0, 0, 0, 0, 0, 0, 3, 6, 6, 2, 5, 6, 5}},
        {'M', {3, 6, 7, 3}, {0, 0, 0, 3, 5, 4, 7, 8, 11, 0, 0, 0, 0, 0, 0, 0, 4, 2, 1}},
        {'F', {3, 6, 5, 4}, {0, 0, 0, 1, 3, 4, 8, 8, 10, 0, 0, 0, 0, 0, 3, 6, 5, 3}},
        {'F', {3, 5, 6, 10}, {0, 0, 0, 1, 2, 7, 9, 11, 0, 0, 0, 0, 0, 0, 5, 4, 2, 3, 2, 4, 4, 5, 3, 6}},
        {'M', {2, 5, 6, 4}, {0, 0, 1, 4, 4, 8, 10, 0, 0, 0, 0, 0, 0, 2, 3, 2, 3}},
        {'F', {2, 6, 6, 6}, {0, 0, 3, 3, 5, 9, 10, 10, 0, 0, 0, 0, 0, 0, 2, 4, 5, 4, 3, 6}},
        {'M', {3, 6, 6, 7}, {0, 0, 0, 1, 3, 4, 7, 11, 11, 0, 0, 0, 0, 0, 0, 3, 2, 4, 1, 4, 3, 1}},
        {'F', {2, 6, 6, 10}, {0, 0, 1, 5, 6, 6, 11, 12, 0, 0, 0, 0, 0, 0, 5, 2, 3, 3, 3, 2, 3, 6, 5, 3}},
        {'M', {4, 6, 7, 7}, {0, 0, 0, 0, 1, 3, 4, 6, 8, 11, 0, 0, 0, 0, 0, 0, 0, 4, 2, 2, 1, 3, 2, 3}},
        {'N', {3, 5, -4}, {0, 0, 0, 1, 4, 6, 9, 9, 0, 0, 0, 0}},
        {'N', {2, -3}, {0, 0, 1, 4, 7}},
    };
    return cohort;
}

// Shortens a long list for the narrow box of lifeHistoryPicture(): the first four values, a row of
// dots and the last two. Individual 1 with its 15 values gives "0, 0, 1, 4,......, 4, 2",
// individual 20 with 5 values is written in full, and an empty list gives an empty text.
QString consumptionSummary(const std::vector<double>& values)
{
    const auto num = [](double v) { return QString::number(v, 'g', 6); };
    QStringList parts;
    // Four plus two values are shown of a long list, so up to six nothing would be left out. The
    // test also makes sure that size() - 2 below cannot run under zero.
    if (values.size() <= 6) {
        for (double v : values)
            parts << num(v);
        return parts.join(QStringLiteral(", "));
    }
    for (std::size_t k = 0; k < 4; ++k)
        parts << num(values[k]);
    return parts.join(QStringLiteral(", ")) + QStringLiteral(",......, ") + num(values[values.size() - 2])
        + QStringLiteral(", ") + num(values.back());
}

// ---------------------------------------------------------------------------
// The view.

PictureView::PictureView(Picture picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(false);
}

QSize PictureView::sizeHint() const
{
    return picture_.size.toSize();
}

QSize PictureView::minimumSizeHint() const
{
    return (picture_.size * 0.3).toSize();
}

// Fits the picture into target without distortion: the smaller of the two ratios is used, and the
// rest is left as equal margins. A sheet of 1000 by 660 in 900 by 500 gets min(0.9, 0.758), is
// drawn 757.6 by 500 and starts 71.2 from the left. The picture's size must not be zero, since it
// is the divisor.
void PictureView::drawPicture(QPainter& painter, const QRectF& target) const
{
    const double scale =
        std::min(target.width() / picture_.size.width(), target.height() / picture_.size.height());
    const QSizeF drawn = picture_.size * scale;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The order counts: the offset is in target units, so it comes before scale(), while the clip
    // comes after it and is in picture units.
    painter.translate(target.x() + (target.width() - drawn.width()) / 2,
                      target.y() + (target.height() - drawn.height()) / 2);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(0, 0), picture_.size));
    picture_.paint(painter);
    // Also undoes what the picture leaves set on the painter, as several of them change the pen
    // and brush without restoring them.
    painter.restore();
}

// The white ground covers the margins that drawPicture() leaves when the widget's proportions
// differ from the picture's. The whole view is redrawn whatever part the event names.
void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawPicture(painter, QRectF(rect()));
}

// ---------------------------------------------------------------------------
// The life histories of the example cohort.

Picture lifeHistoryPicture()
{
    // The sheet is laid out from these figures: 26 day columns of 20 units run from x = 92 to 612,
    // the consumption boxes begin at 636, and 20 rows of 24 make the height 92 + 480 + 56 = 628.
    // The longest life in the cohort is 25 days, so it fits the axis; a longer one may need more
    // days here.
    const auto& cohort = exampleLifeHistories();
    const double rowH = 24, top = 92, left = 92, dayW = 20;
    const int days = 26;
    const double boxX = left + days * dayW + 24, width = 1000;
    const double height = top + cohort.size() * rowH + 56;
    // The recipe runs later, at each painting, so it takes copies of the values it needs. cohort
    // is a reference, and capturing it by copy copies the vector behind it.
    return {QSizeF(width, height), [=](QPainter& p) {
                p.fillRect(QRectF(0, 0, width, height), Qt::white);
                text(p, QRectF(0, 4, width, 30), QStringLiteral("Life histories of 20 individuals of one cohort"), 22,
                     Accent, Qt::AlignHCenter | Qt::AlignVCenter, true);
                // Column headings and the age axis.
                text(p, QRectF(6, top - 30, 40, 22), QStringLiteral("No."), 14, Muted, Qt::AlignRight | Qt::AlignVCenter,
                     true);
                text(p, QRectF(50, top - 30, 36, 22), QStringLiteral("Sex"), 14, Muted, Qt::AlignCenter, true);
                text(p, QRectF(boxX, top - 30, width - boxX - 8, 22), QStringLiteral("Daily consumption (prey per day)"),
                     14, Muted, Qt::AlignLeft | Qt::AlignVCenter, true);
                text(p, QRectF(left, top - 54, days * dayW, 18), QStringLiteral("Age (day)"), 13, Muted,
                     Qt::AlignHCenter | Qt::AlignVCenter, true);
                p.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 1));
                // Each line marks the start of its day, so the first bar of a row begins at 0. The
                // grey pen set above survives the calls to text().
                for (int d = 0; d <= days; d += 2) {
                    const double x = left + d * dayW;
                    p.drawLine(QPointF(x, top - 6), QPointF(x, top + cohort.size() * rowH));
                    text(p, QRectF(x - 12, top - 30, 24, 20), QString::number(d), 12, Muted, Qt::AlignCenter);
                }
                // A day on which larvae and pupae of the same age live side by side.
                const int overlapDay = 8;
                // The half day puts the line in the middle of the column for age 8: 92 + 8.5 * 20
                // = 262. At that age individual 1 is a pupa (ages 7 to 12) and individual 6 still
                // a larva (ages 3 to 9).
                const double ox = left + (overlapDay + 0.5) * dayW;
                p.setPen(QPen(QColor(0xe0, 0x8a, 0x1e), 2, Qt::DashLine));
                p.drawLine(QPointF(ox, top - 4), QPointF(ox, top + cohort.size() * rowH + 4));
                int row = 0;
                for (const LifeHistory& ind : cohort) {
                    const double y = top + row * rowH;
                    if (row % 2 == 0)
                        p.fillRect(QRectF(4, y, width - 8, rowH), QColor(0xf6, 0xf7, 0xf9));
                    text(p, QRectF(6, y, 40, rowH), QString::number(row + 1), 14, Ink, Qt::AlignRight | Qt::AlignVCenter);
                    text(p, QRectF(50, y, 36, rowH), QString(QChar::fromLatin1(ind.sex)), 14,
                         ind.sex == 'F' ? FemaleColour : ind.sex == 'M' ? MaleColour : Muted, Qt::AlignCenter, true);
                    // x is the left end of the next bar and moves on by the full duration each
                    // time, so a stage begins where the last one ended.
                    double x = left;
                    for (std::size_t j = 0; j < ind.durations.size(); ++j) {
                        // The minus sign marks death, not length: -4 is drawn as a bar of 4 days.
                        const int d = std::abs(ind.durations[j]);
                        // The place in the list decides the stage. From the fourth entry on it is
                        // the adult, coloured by sex; the N individuals have at most three entries
                        // here and do not get that far.
                        QColor c = j == 0 ? EggColour : j == 1 ? LarvaColour : j == 2 ? PupaColour
                                                                                     : (ind.sex == 'M' ? MaleColour : FemaleColour);
                        // One unit is left free at each end, which separates neighbouring bars.
                        // The larva of individual 1 starts at 92 + 2 * 20 = 132, and its 5 days
                        // give a bar from 133 to 231.
                        const QRectF bar(x + 1, y + 4, d * dayW - 2, rowH - 8);
                        p.setPen(QPen(c.darker(140), 1));
                        p.setBrush(c);
                        p.drawRoundedRect(bar, 4, 4);
                        text(p, bar, QString::number(d), 12, j == 0 ? Ink : Qt::white, Qt::AlignCenter, true);
                        x += d * dayW;
                    }
                    // x now stands at the end of the last bar, so the cross comes just behind it:
                    // for individual 19, 12 days end at 332 and the cross spans 336 to 346. back()
                    // needs at least one duration.
                    if (ind.durations.back() < 0) { // died in its last stage
                        p.setPen(QPen(Ink, 2.4));
                        p.drawLine(QPointF(x + 4, y + 6), QPointF(x + 14, y + rowH - 6));
                        p.drawLine(QPointF(x + 14, y + 6), QPointF(x + 4, y + rowH - 6));
                    }
                    const QRectF box(boxX, y + 2, width - boxX - 10, rowH - 4);
                    card(p, box, Qt::white, QColor(0xb8, 0xc2, 0xcc), 4);
                    text(p, box.adjusted(8, 0, -4, 0), consumptionSummary(ind.consumption), 13, Ink,
                         Qt::AlignLeft | Qt::AlignVCenter);
                    ++row;
                }
                // Legend.
                const double ly = top + cohort.size() * rowH + 16;
                const struct {
                    QColor colour;
                    const char* name;
                } legend[] = {{EggColour, "Egg"}, {LarvaColour, "Larva"}, {PupaColour, "Pupa"},
                              {FemaleColour, "Female adult"}, {MaleColour, "Male adult"}};
                double lx = 40;
                for (const auto& item : legend) {
                    p.setPen(QPen(item.colour.darker(140), 1));
                    p.setBrush(item.colour);
                    p.drawRoundedRect(QRectF(lx, ly + 4, 28, 16), 3, 3);
                    text(p, QRectF(lx + 34, ly, 110, 24), QString::fromLatin1(item.name), 14, Ink,
                         Qt::AlignLeft | Qt::AlignVCenter);
                    // The step depends on the measured width of the name, taken with the font size
                    // that draws it. The text starts at lx + 34, so 44 + 18 leaves 28 units
                    // between a name and the next box.
                    lx += 44 + QFontMetricsF(fontPx(14)).horizontalAdvance(QString::fromLatin1(item.name)) + 18;
                }
                p.setPen(QPen(Ink, 2.4));
                p.drawLine(QPointF(lx + 4, ly + 5), QPointF(lx + 16, ly + 19));
                p.drawLine(QPointF(lx + 16, ly + 5), QPointF(lx + 4, ly + 19));
                text(p, QRectF(lx + 24, ly, 60, 24), QStringLiteral("death"), 14, Ink, Qt::AlignLeft | Qt::AlignVCenter);
                lx += 96;
                p.setPen(QPen(QColor(0xe0, 0x8a, 0x1e), 2, Qt::DashLine));
                p.drawLine(QPointF(lx, ly + 2), QPointF(lx, ly + 22));
                text(p, QRectF(lx + 8, ly, 300, 24), QStringLiteral("day 8: larvae and pupae together"), 14, Ink,
                     Qt::AlignLeft | Qt::AlignVCenter);
            }};
}

// ---------------------------------------------------------------------------
// Why the stages differ.

Picture stageDamagePicture()
{
    // size is taken into the recipe by copy, because the recipe is run after this function has
    // returned.
    const QSizeF size(320, 250);
    return {size, [size](QPainter& p) {
                smallFrame(p, size, QStringLiteral("Damage"),
                           QStringLiteral("Larvae and adults feed and do the damage; eggs and pupae do not feed."));
                drawLeaf(p, QRectF(40, 50, 240, 120), -8);
                p.setPen(Qt::NoPen);
                p.setBrush(Paper);
                // Drawn after the leaf and before the insects: the ellipses are in the colour of
                // the ground, so the leaf seems pierced, and the larva sits on top.
                for (const QPointF& h : {QPointF(120, 92), QPointF(140, 125), QPointF(175, 100)})
                    p.drawEllipse(h, 9, 7); // holes chewed in the leaf
                drawEgg(p, QPointF(78, 118), 0.8);
                drawEgg(p, QPointF(92, 124), 0.8);
                drawLarva(p, QPointF(150, 100), 0.9);
                drawAdult(p, QPointF(225, 118), 0.9, FemaleColour);
                drawPupa(p, QPointF(200, 160), 0.8);
            }};
}

Picture stagePesticidePicture()
{
    const QSizeF size(320, 250);
    return {size, [size](QPainter& p) {
                smallFrame(p, size, QStringLiteral("Pesticides"),
                           QStringLiteral("A spray kills the young larvae; eggs, pupae and adults may escape."));
                // Nozzle and spray cone.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x7a, 0x86, 0x90));
                p.drawRoundedRect(QRectF(140, 40, 40, 16), 4, 4);
                p.drawRect(QRectF(154, 56, 12, 10));
                QPolygonF cone;
                cone << QPointF(160, 66) << QPointF(60, 150) << QPointF(260, 150);
                p.setBrush(QColor(0x9f, 0xc9, 0xe6, 80));
                p.drawPolygon(cone);
                // The remainders scatter the drops without a random generator, so the picture is
                // the same at each painting. k = 4 gives 148 % 130 = 18 and 92 % 60 = 32, a drop
                // at (118, 116).
                for (int k = 0; k < 14; ++k)
                    drawDrop(p, QPointF(100 + (k * 37) % 130, 84 + (k * 23) % 60), 0.7, QColor(0x4a, 0x90, 0xc2));
                drawEgg(p, QPointF(62, 172), 0.8);
                drawLarva(p, QPointF(130, 172), 0.8);
                drawPupa(p, QPointF(196, 172), 0.8);
                drawAdult(p, QPointF(258, 170), 0.7, FemaleColour);
                // The cross is centred on (131, 172), where the larva was drawn; if the larva is
                // moved, both lines must follow.
                p.setPen(QPen(QColor(0xc0, 0x1e, 0x1e), 3));
                p.drawLine(QPointF(112, 158), QPointF(150, 186)); // the larva is hit
                p.drawLine(QPointF(150, 158), QPointF(112, 186));
            }};
}

Picture stageRainfallPicture()
{
    const QSizeF size(320, 250);
    return {size, [size](QPainter& p) {
                smallFrame(p, size, QStringLiteral("Rainfall"),
                           QStringLiteral("Heavy rain washes small larvae off the plant; eggs and pupae hold fast."));
                // Cloud.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0xa7, 0xb1, 0xbc));
                // With no outline, the overlapping ellipses and the bar below, in one colour, run
                // together into a single cloud.
                for (const QPointF& c : {QPointF(110, 62), QPointF(140, 50), QPointF(175, 58), QPointF(205, 66)})
                    p.drawEllipse(c, 28, 20);
                p.drawRoundedRect(QRectF(90, 60, 140, 26), 12, 12);
                for (int k = 0; k < 10; ++k)
                    drawDrop(p, QPointF(95 + k * 14, 100 + (k % 3) * 10), 0.8, QColor(0x3f, 0x7f, 0xbf));
                drawLeaf(p, QRectF(30, 120, 200, 70), 6);
                drawEgg(p, QPointF(80, 150), 0.7);
                drawPupa(p, QPointF(140, 156), 0.7);
                drawLarva(p, QPointF(262, 176), 0.7);
                arrow(p, QPointF(215, 150), QPointF(250, 180), QColor(0x3f, 0x7f, 0xbf), 2, Qt::DashLine);
            }};
}

Picture stageMobilityPicture()
{
    const QSizeF size(320, 250);
    return {size, [size](QPainter& p) {
                smallFrame(p, size, QStringLiteral("Mobility"),
                           QStringLiteral("Larvae crawl on one plant; winged adults fly to new fields."));
                drawLeaf(p, QRectF(20, 140, 150, 56), 0);
                drawLarva(p, QPointF(70, 160), 0.7);
                arrow(p, QPointF(96, 170), QPointF(136, 170), LarvaColour.darker(140), 2);
                QPainterPath flight;
                flight.moveTo(70, 122);
                flight.cubicTo(110, 40, 200, 40, 250, 90);
                p.setPen(QPen(MaleColour, 2, Qt::DashLine));
                // drawPath() fills a path as well as stroking it, and an open curve is closed for
                // that; with no brush only the dashed line appears.
                p.setBrush(Qt::NoBrush);
                p.drawPath(flight);
                // The path has no head of its own, so a short arrow is laid at its end. The curve
                // arrives along the line from (200, 40) to (250, 90), 45 degrees downwards, and
                // the arrow takes nearly that direction.
                arrow(p, QPointF(244, 84), QPointF(252, 93), MaleColour, 2);
                drawAdult(p, QPointF(262, 124), 0.8, FemaleColour, true);
                drawLeaf(p, QRectF(210, 150, 100, 40), -10);
            }};
}

// ---------------------------------------------------------------------------
// The large sheets.

namespace {

const QSizeF SheetSize(1000, 660);

// The ground covers the whole sheet, so this has to come before the content, which the sheets
// place from y = 84 on, below the rule at 66. The painter is left with the pen of the rule.
void sheetGround(QPainter& p, const QString& heading)
{
    p.fillRect(QRectF(QPointF(0, 0), SheetSize), Qt::white);
    card(p, QRectF(6, 6, SheetSize.width() - 12, SheetSize.height() - 12), Paper, QColor(0xd5, 0xcf, 0xb8), 16);
    title(p, QRectF(20, 16, SheetSize.width() - 40, 44), heading, 30);
    p.setPen(QPen(QColor(0xd5, 0xcf, 0xb8), 1.5));
    p.drawLine(QPointF(60, 66), QPointF(SheetSize.width() - 60, 66));
}

struct Note {
    const char* heading;
    const char* body;
};

// Cards in two columns below the heading, each with a number badge.
void noteCards(QPainter& p, const Note* notes, int count, double top, double bottom, const QColor& badge)
{
    // An odd count leaves the last place on the right empty. Six cards between 84 and 630 make 3
    // rows of (546 - 2 * 14) / 3 = 172.7, each card being (1000 - 60 - 14) / 2 = 463 wide. count
    // must be at least 1, since rows is a divisor.
    const int rows = (count + 1) / 2;
    const double gap = 14, colW = (SheetSize.width() - 60 - gap) / 2;
    const double rowH = (bottom - top - gap * (rows - 1)) / rows;
    for (int k = 0; k < count; ++k) {
        // The integer division picks the row and the remainder the column, so cards are numbered
        // from left to right, then down. The fourth card, k = 3, goes to column 1, row 1.
        const double x = 30 + (k % 2) * (colW + gap), y = top + (k / 2) * (rowH + gap);
        const QRectF r(x, y, colW, rowH);
        card(p, r, Qt::white, QColor(0xcf, 0xd6, 0xdd), 10);
        numberBadge(p, QPointF(x + 26, y + 26), 15, QString::number(k + 1), badge);
        text(p, QRectF(x + 50, y + 12, colW - 62, 28), QString::fromUtf8(notes[k].heading), 21, Ink,
             Qt::AlignLeft | Qt::AlignVCenter, true);
        // The card's height does not follow the text: the body has rowH - 52 units, and lines
        // beyond that are cut off.
        text(p, QRectF(x + 50, y + 46, colW - 64, rowH - 52), QString::fromUtf8(notes[k].body), 17, Ink);
    }
}

} // namespace

// The array is static, so it is set up once and not at each painting. The 6 handed to noteCards()
// must match its entries.
Picture notesPicture()
{
    return {SheetSize, [](QPainter& p) {
                sheetGround(p, QStringLiteral("Note well!"));
                static const Note notes[] = {
                    {"Follow every individual",
                     "Rear each individual from the egg until it dies and record all of them: females, males and "
                     "those that die before the adult stage (N). Leaving out the males or the early deaths biases "
                     "every rate of the cohort."},
                    {"Stages overlap",
                     "Individuals develop at different rates, so at one age some are still larvae while others are "
                     "already pupae. The table keeps both age x and stage j; a table by age alone blurs them."},
                    {"One value per time unit",
                     "Write the consumption of each time unit of every stage and close each stage with -1. A stage "
                     "without feeding is a lone -1; missing time units count as 0."},
                    {"Time unit",
                     "Stage durations are counted in time units; step 1 asks how many days one time unit is. The "
                     "consumption values themselves are never rescaled."},
                    {"Pair with the life table",
                     "\u03c8, \u03c9, Qp and Pc need the stable age-stage distribution and the finite rate of "
                     "increase \u03bb from the life table analysis of the same cohort (its file no. 10 or 10A)."},
                    {"Same bootstrap samples",
                     "For standard errors of Qp and Pc, bootstrap with the life table's own samples (its file no. "
                     "11), so that consumption and reproduction are paired sample by sample."},
                };
                noteCards(p, notes, 6, 84, SheetSize.height() - 30, QColor(0xc2, 0x55, 0x2b));
            }};
}

// Three panels: the overlap of the stages at the upper left, the quantities of the consumption
// table beside it, and below them those that also need the life table. The panels have fixed
// rectangles, and the text inside is placed from their corners.
Picture methodPicture()
{
    return {SheetSize, [](QPainter& p) {
                sheetGround(p, QStringLiteral("The age-stage, two-sex consumption life table"));
                // Left: a small n(x,j) matrix in which the stages overlap along the age axis.
                const QRectF panel(30, 84, 380, 300);
                card(p, panel, Qt::white, QColor(0xcf, 0xd6, 0xdd), 10);
                text(p, QRectF(panel.x() + 14, panel.y() + 8, panel.width() - 28, 26),
                     QStringLiteral("n(x,j): individuals alive at age x in stage j"), 15, Ink, Qt::AlignLeft | Qt::AlignVCenter,
                     true);
                const char* stages[] = {"Egg", "Larva", "Pupa", "Female", "Male"};
                const QColor colours[] = {EggColour, LarvaColour, PupaColour, FemaleColour, MaleColour};
                // First and last age of each stage, both included, written out for the drawing and
                // not taken from the example cohort. At ages 7 to 9 larva and pupa are both
                // filled, from 12 to 15 pupa, female and male.
                const int first[] = {0, 2, 7, 12, 12}, last[] = {3, 9, 15, 21, 18};
                const double gx = panel.x() + 74, gy = panel.y() + 48, cw = 13, rh = 34;
                for (int j = 0; j < 5; ++j) {
                    text(p, QRectF(panel.x() + 8, gy + j * rh, 62, rh), QString::fromLatin1(stages[j]), 13, Ink,
                         Qt::AlignRight | Qt::AlignVCenter);
                    for (int x = 0; x < 22; ++x) {
                        const QRectF cell(gx + x * cw, gy + j * rh + 6, cw - 2, rh - 12);
                        if (x >= first[j] && x <= last[j]) {
                            QColor c = colours[j];
                            // The colour is strongest in the middle of a stage and fades towards
                            // its ends. For the larva, mid is 5.5 and half 4.5: age 5 gets 0.35 +
                            // 0.65 * 0.889 = 0.93, age 2 gets 0.49. The + 1 keeps the end cells
                            // above 0.35 and half above zero for a stage of one age.
                            const double mid = (first[j] + last[j]) / 2.0, half = (last[j] - first[j]) / 2.0 + 1;
                            c.setAlphaF(0.35 + 0.65 * (1 - std::abs(x - mid) / half));
                            p.fillRect(cell, c);
                        } else {
                            p.fillRect(cell, QColor(0xf1, 0xf3, 0xf5));
                        }
                    }
                }
                arrow(p, QPointF(gx, gy + 5 * rh + 12), QPointF(gx + 22 * cw, gy + 5 * rh + 12), Muted, 1.8);
                text(p, QRectF(gx, gy + 5 * rh + 16, 22 * cw, 22), QStringLiteral("age x"), 13, Muted, Qt::AlignCenter);
                text(p, QRectF(panel.x() + 14, panel.bottom() - 46, panel.width() - 28, 40),
                     QStringLiteral("At one age several stages are present: the stages overlap."), 13, Muted,
                     Qt::AlignLeft | Qt::TextWordWrap);

                // Right: the basic quantities.
                struct Formula {
                    const char* symbol;
                    const char* meaning;
                };
                static const Formula basic[] = {
                    {"s(x,j) = n(x,j) / n(0,1)", "age-stage survival rate"},
                    {"c(x,j)", "mean consumption of an individual of age x in stage j"},
                    {"l(x) = \u03a3j s(x,j)", "age-specific survival rate"},
                    {"c(x) = \u03a3j s(x,j) c(x,j) / l(x)", "age-specific consumption rate"},
                    {"C0 = \u03a3x \u03a3j s(x,j) c(x,j)", "net consumption rate: prey eaten per individual in its life"},
                    {"z(j) = \u03a3x s(x,j) c(x,j)", "stage net consumption rate; \u03a3j z(j) = C0"},
                };
                const QRectF right(430, 84, 540, 300);
                card(p, right, Qt::white, QColor(0xcf, 0xd6, 0xdd), 10);
                // y walks down the panel, 22 units for the formula, 20 for its meaning and 5 of
                // space. Six entries starting at 94 end at 371, inside the panel's 384; a seventh
                // would not fit.
                double y = right.y() + 10;
                for (const Formula& f : basic) {
                    text(p, QRectF(right.x() + 16, y, right.width() - 32, 22), QString::fromUtf8(f.symbol), 17, Accent,
                         Qt::AlignLeft | Qt::AlignVCenter, true);
                    text(p, QRectF(right.x() + 30, y + 22, right.width() - 46, 20), QString::fromUtf8(f.meaning), 14, Ink,
                         Qt::AlignLeft | Qt::AlignVCenter);
                    y += 47;
                }

                // Bottom: with the life table of the same cohort.
                const QRectF bottom(30, 402, 940, 226);
                card(p, bottom, QColor(0xee, 0xf4, 0xfa), QColor(0xb7, 0xcb, 0xdd), 10);
                text(p, QRectF(bottom.x() + 16, bottom.y() + 8, bottom.width() - 32, 26),
                     QStringLiteral("With the life table of the same cohort:"), 17, Ink, Qt::AlignLeft | Qt::AlignVCenter,
                     true);
                text(p, QRectF(bottom.x() + 16, bottom.y() + 34, bottom.width() - 32, 22),
                     QStringLiteral("a(x,j) stable age-stage distribution,  \u03bb finite rate of increase,  R0 net "
                                    "reproductive rate"),
                     14, Muted, Qt::AlignLeft | Qt::AlignVCenter);
                static const Formula linked[] = {
                    {"\u03c8 = \u03a3x \u03a3j a(x,j) c(x,j)", "stable predation rate of a population of size 1"},
                    {"\u03c9 = \u03bb \u03c8", "finite predation rate: the predation of the population as it grows at rate \u03bb"},
                    {"Qp = C0 / R0", "transformation rate: prey needed for one offspring"},
                    {"Pc = R0 / C0 = 1 / Qp", "conversion rate: offspring produced per prey"},
                };
                // Two columns again, as in noteCards(): the predation rates in the first row, Qp
                // and Pc in the second. The last meaning ends at y = 616, above the panel's edge
                // at 628.
                for (int k = 0; k < 4; ++k) {
                    const double x = bottom.x() + 16 + (k % 2) * 470, yy = bottom.y() + 66 + (k / 2) * 76;
                    text(p, QRectF(x, yy, 450, 26), QString::fromUtf8(linked[k].symbol), 19, Accent,
                         Qt::AlignLeft | Qt::AlignVCenter, true);
                    text(p, QRectF(x + 14, yy + 28, 430, 44), QString::fromUtf8(linked[k].meaning), 14, Ink);
                }
            }};
}

// The cards run down to y = 410 and the panel of files begins at 424, so the two limits must be
// changed together.
Picture conceptsPicture()
{
    return {SheetSize, [](QPainter& p) {
                sheetGround(p, QStringLiteral("The concepts behind Kolmar"));
                static const Note concepts[] = {
                    {"Age-stage, two-sex life table",
                     "Each individual is followed day by day through its stages; both sexes and the individuals "
                     "that die young stay in the table."},
                    {"Age-stage consumption rate",
                     "c(x,j): the mean consumption of the individuals of age x in stage j; with s(x,j) it gives "
                     "b(x,j), z(j) and the net consumption rate C0."},
                    {"Stable and finite predation rate",
                     "\u03c8 weights c(x,j) with the stable age-stage distribution; \u03c9 = \u03bb\u03c8 is the "
                     "predation of a population that grows at its finite rate."},
                    {"Transformation and conversion rate",
                     "Qp = C0/R0 prey for each offspring; Pc = R0/C0 offspring for each prey. Both join the "
                     "consumption table to the life table of the same cohort."},
                };
                noteCards(p, concepts, 4, 84, 410, QColor(0x2f, 0x73, 0xb5));
                const QRectF more(30, 424, 940, 206);
                card(p, more, QColor(0xee, 0xf4, 0xfa), QColor(0xb7, 0xcb, 0xdd), 10);
                text(p, QRectF(more.x() + 18, more.y() + 10, more.width() - 36, 28), QStringLiteral("Where to read more"),
                     19, Accent, Qt::AlignLeft | Qt::AlignVCenter, true);
                static const Note files[] = {
                    {"README.md", "building Kolmar, the example cohort and the command line"},
                    {"..._00_Basic_Output.txt", "the main report: n(x,j), c(x,j), b(x,j), z(j), l(x), c(x) and C0 "
                                               "with their definitions"},
                    {"..._0A_Finite_Predation_Rate_etc.txt", "\u03c8, \u03c9 and the reproductive periods (step 3a)"},
                    {"..._0B_Boot_Output.txt", "bootstrap means, variances and standard errors (step 4)"},
                };
                // Rows of 38 from y = 472: the fourth ends at 472 + 3 * 38 + 34 = 620 and the
                // panel at 630, so there is no room for a fifth.
                double y = more.y() + 48;
                for (const Note& f : files) {
                    text(p, QRectF(more.x() + 30, y, 330, 34), QString::fromUtf8(f.heading), 15, Ink,
                         Qt::AlignLeft | Qt::AlignVCenter, true);
                    text(p, QRectF(more.x() + 370, y, more.width() - 390, 34), QString::fromUtf8(f.body), 15, Ink,
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
                    y += 38;
                }
            }};
}

// The cards stop at 580, which leaves the foot free for the answers. These refer to the questions
// by number, so reordering the cards means renumbering them. Answers are given to questions 2 to
// 5.
Picture quizPicture()
{
    return {SheetSize, [](QPainter& p) {
                sheetGround(p, QStringLiteral("Quiz"));
                static const Note questions[] = {
                    {"Who counts?",
                     "Why must the males and the individuals that die before the adult stage stay in a consumption "
                     "life table?"},
                    {"Which ages?",
                     "An individual spends 3 days as egg, 5 as larva and 6 as pupa. At which ages x is it a "
                     "larva?"},
                    {"Sum of a column",
                     "s(x,j) is the probability that an egg survives to age x and stage j. What is \u03a3j s(x,j)?"},
                    {"From prey to offspring",
                     "C0 = 150 prey and R0 = 30 offspring. What are the transformation rate Qp and the conversion "
                     "rate Pc?"},
                    {"Stages in the budget",
                     "What does z(j) tell you, and what do all z(j) add up to?"},
                    {"A growing population",
                     "Why does \u03c8 need the stable age-stage distribution, and what does \u03c9 = \u03bb\u03c8 "
                     "add to it?"},
                };
                noteCards(p, questions, 6, 84, SheetSize.height() - 80, QColor(0x6a, 0x4c, 0x93));
                // The short answers, upside down at the foot of the sheet.
                p.save();
                // The origin is moved to the middle of the answer line before the half turn, and
                // the rectangle is symmetrical about it, so the turned text covers the same strip,
                // x from 30 to 970 and y from 600 to 632.
                p.translate(SheetSize.width() / 2, SheetSize.height() - 44);
                p.rotate(180);
                // Question 2: 3 days as egg take ages 0 to 2, so 5 days as larva are ages 3 to 7.
                // Question 4: 150 / 30 = 5 and 30 / 150 = 0.2.
                text(p, QRectF(-470, -16, 940, 32),
                     QStringLiteral("Answers: 2. ages 3 to 7   3. l(x)   4. Qp = 5 prey per offspring, Pc = 0.2 "
                                    "offspring per prey   5. C0"),
                     14, Muted, Qt::AlignCenter, false, true);
                p.restore();
            }};
}

// Painted from back to front: rays, tree, book and the words below. The figures take their x
// positions from the middle cx = 260, which keeps the drawing centred.
Picture dedicationPicture()
{
    const QSizeF size(520, 340);
    return {size, [size](QPainter& p) {
                p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
                const double cx = size.width() / 2;
                // Rays of light behind the tree.
                p.save();
                p.setPen(QPen(QColor(0xf3, 0xc6, 0x4b, 120), 3, Qt::SolidLine, Qt::RoundCap));
                for (int k = 0; k < 13; ++k) {
                    // The angles run from 0.08 pi to 0.92 pi, about 14 to 166 degrees, in steps of
                    // 0.07 pi; k = 6 points straight up. The sine is subtracted because y grows
                    // downwards on the painter.
                    const double a = M_PI * (0.08 + 0.84 * k / 12.0);
                    p.drawLine(QPointF(cx + 70 * std::cos(a), 150 - 70 * std::sin(a)),
                               QPointF(cx + 150 * std::cos(a), 150 - 150 * std::sin(a)));
                }
                p.restore();
                // A young tree growing from the book.
                p.save();
                p.setPen(QPen(QColor(0x7a, 0x52, 0x30), 7, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(cx, 226), QPointF(cx, 120));
                p.setPen(QPen(QColor(0x7a, 0x52, 0x30), 4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(cx, 170), QPointF(cx - 34, 136));
                p.drawLine(QPointF(cx, 150), QPointF(cx + 36, 118));
                p.setPen(Qt::NoPen);
                const QColor greens[] = {QColor(0x5e, 0x9c, 0x45), QColor(0x79, 0xb4, 0x5a), QColor(0x4c, 0x86, 0x3a)};
                const QPointF crowns[] = {{cx, 96},      {cx - 44, 124}, {cx + 46, 104}, {cx - 22, 78},
                                          {cx + 24, 72}, {cx - 60, 100}, {cx + 64, 88}};
                // The limit 7 is the number of crowns and must follow the array; k % 3 repeats the
                // three greens in turn.
                for (int k = 0; k < 7; ++k) {
                    p.setBrush(greens[k % 3]);
                    p.drawEllipse(crowns[k], 34, 28);
                }
                p.restore();
                // The open book.
                p.save();
                p.setPen(QPen(QColor(0x6b, 0x4a, 0x2b), 2));
                p.setBrush(QColor(0x8b, 0x5e, 0x34));
                QPainterPath cover;
                cover.moveTo(cx - 190, 236);
                cover.lineTo(cx, 250);
                cover.lineTo(cx + 190, 236);
                cover.lineTo(cx + 190, 292);
                cover.lineTo(cx, 306);
                cover.lineTo(cx - 190, 292);
                cover.closeSubpath();
                p.drawPath(cover);
                p.setBrush(QColor(0xfd, 0xfb, 0xf3));
                p.setPen(QPen(QColor(0xb9, 0xae, 0x94), 1.5));
                // side mirrors the x offsets, so one outline gives the left page (-1) and the
                // right one (1). The pages reach 180 from the middle and the cover 190, which
                // leaves a rim of the cover in view.
                for (int side : {-1, 1}) {
                    QPainterPath page;
                    page.moveTo(cx, 244);
                    page.cubicTo(cx + side * 60, 212, cx + side * 130, 214, cx + side * 180, 226);
                    page.lineTo(cx + side * 180, 284);
                    page.cubicTo(cx + side * 130, 274, cx + side * 60, 272, cx, 298);
                    page.closeSubpath();
                    p.drawPath(page);
                    p.setPen(QPen(QColor(0xc9, 0xc2, 0xae), 1.2));
                    for (int l = 0; l < 4; ++l) {
                        const double y0 = 240 + l * 11;
                        p.drawLine(QPointF(cx + side * 30, y0 + 2), QPointF(cx + side * 160, y0 - 4));
                    }
                    // The lines on the page changed the pen; this sets the page's outline again
                    // for the second pass of the loop.
                    p.setPen(QPen(QColor(0xb9, 0xae, 0x94), 1.5));
                }
                p.restore();
                text(p, QRectF(0, 308, size.width(), 30), QStringLiteral("To our teachers"), 22, Accent,
                     Qt::AlignCenter, true, true);
            }};
}

} // namespace kolmar::ui
