// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include "ui/screenshots/screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QValueAxis>
#include <QXYSeries>

namespace kolmar::ui {

namespace {

QString oneLine(QString s)
{
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return s;
}

QString number(double v)
{
    return QString::number(v, 'g', 10);
}

void dumpChart(QStringList& out, QChartView* view)
{
    QChart* chart = view->chart();
    if (!chart)
        return;
    // A title of several lines is set as rich text; the plain text rides along.
    const QVariant plain = chart->property("plainTitle");
    out << QStringLiteral("chart title: %1").arg(oneLine(plain.isValid() ? plain.toString() : chart->title()));
    for (QAbstractAxis* axis : chart->axes()) {
        const QString dir = axis->orientation() == Qt::Horizontal ? QStringLiteral("x") : QStringLiteral("y");
        QString line = QStringLiteral("chart %1 axis: title '%2'").arg(dir, oneLine(axis->titleText()));
        if (auto* v = qobject_cast<QValueAxis*>(axis))
            line += QStringLiteral(" range %1..%2 ticks %3").arg(number(v->min()), number(v->max())).arg(v->tickCount());
        if (auto* c = qobject_cast<QBarCategoryAxis*>(axis))
            line += QStringLiteral(" categories [%1]").arg(c->categories().join(QStringLiteral(" | ")));
        out << line;
    }
    for (QAbstractSeries* series : chart->series()) {
        if (auto* xy = qobject_cast<QXYSeries*>(series)) {
            const auto pts = xy->points();
            QString line = QStringLiteral("chart series '%1': %2 points").arg(series->name()).arg(pts.size());
            if (!pts.isEmpty())
                line += QStringLiteral(", first (%1, %2), last (%3, %4)")
                            .arg(number(pts.first().x()), number(pts.first().y()), number(pts.last().x()),
                                 number(pts.last().y()));
            out << line;
        } else if (auto* bars = qobject_cast<QBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                QStringList values;
                for (int i = 0; i < set->count(); ++i)
                    values << number(set->at(i));
                out << QStringLiteral("chart bars '%1': %2 bars [%3]").arg(set->label()).arg(set->count()).arg(values.join(QStringLiteral(", ")));
            }
        }
    }
}

// Every text the chart draws (axis titles, tick labels, legend entries, the
// title), each marked whole or elided: the chart cuts a text that has no room
// to "...".
void dumpChartTexts(QStringList& out, QChartView* view)
{
    QStringList texts;
    for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder)) {
        if (!item->isVisible())
            continue;
        QString text;
        if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item))
            text = rich->toPlainText();
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            text = simple->text();
        else
            continue;
        if (text.isEmpty())
            continue;
        texts << QStringLiteral("chart text %1: '%2'").arg(textElided(text) ? QStringLiteral("elided") : QStringLiteral("whole"),
                                                          oneLine(text));
    }
    out << texts;
}

// A label's text is cut when it needs more room than the label has.
bool labelCut(const QLabel* l)
{
    if (l->text().isEmpty() || !l->pixmap().isNull() || l->width() <= 0)
        return false;
    if (l->wordWrap())
        return l->heightForWidth(l->width()) > l->height() + 1;
    return l->sizeHint().width() > l->width() + 1 || l->sizeHint().height() > l->height() + 1;
}

void dumpTable(QStringList& out, QTableWidget* t)
{
    out << QStringLiteral("grid %1 x %2").arg(t->rowCount()).arg(t->columnCount());
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c) {
            QTableWidgetItem* item = t->item(r, c);
            cells << (item ? item->text() : QString());
        }
        out << QStringLiteral("  row %1: %2").arg(r).arg(cells.join(QStringLiteral(" | ")));
    }
}

bool shown(QWidget* w, QWidget* top)
{
    return w->isVisibleTo(top);
}

void dumpChildren(QStringList& out, QWidget* top, QWidget* parent)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !shown(w, top))
            continue;
        if (auto* view = qobject_cast<QChartView*>(w)) {
            dumpChart(out, view);
            dumpChartTexts(out, view);
            continue;
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            QStringList captions;
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
            out << QStringLiteral("tabs: [%1], selected %2").arg(captions.join(QStringLiteral(" | "))).arg(tabs->currentIndex() + 1);
            for (int i = 0; i < tabs->count(); ++i) {
                out << QStringLiteral("tab page %1 '%2'").arg(i + 1).arg(tabs->tabText(i));
                QWidget* page = tabs->widget(i);
                if (auto* t = qobject_cast<QTableWidget*>(page))
                    dumpTable(out, t);
                else
                    for (QTableWidget* t : page->findChildren<QTableWidget*>())
                        dumpTable(out, t);
            }
            // The page in sight with its charts and labels.
            if (QWidget* page = tabs->currentWidget(); page && !qobject_cast<QTableWidget*>(page))
                dumpChildren(out, top, page);
            continue;
        }
        if (auto* t = qobject_cast<QTableWidget*>(w)) {
            dumpTable(out, t);
            continue;
        }
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            out << QStringLiteral("frame: %1").arg(oneLine(g->title()));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->text().isEmpty())
                out << QStringLiteral("label: %1 [%2]").arg(oneLine(l->text()), labelCut(l) ? QStringLiteral("cut")
                                                                                           : QStringLiteral("whole"));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            out << QStringLiteral("button: %1 [%2]%3")
                       .arg(oneLine(b->text()), b->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                            b->toolTip().isEmpty() ? QString() : QStringLiteral(" tooltip '%1'").arg(b->toolTip()));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            out << QStringLiteral("text box: %1").arg(e->text());
        } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
            out << QStringLiteral("text: %1").arg(oneLine(te->toPlainText()));
        } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
            out << QStringLiteral("text: %1").arg(oneLine(pe->toPlainText()));
        }
        dumpChildren(out, top, w);
    }
}

} // namespace

bool textElided(const QString& text)
{
    // The chart cuts a line with "..." (or "…") at its end.
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.endsWith(QLatin1String("...")) || line.contains(QChar(0x2026)))
            return true;
    return false;
}

QStringList elidedTexts(const QString& dump)
{
    QStringList out;
    for (const QString& line : dump.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("chart text elided")) || line.endsWith(QLatin1String(" [cut]")))
            out << line;
    return out;
}

QString dumpWidgetText(QWidget* window)
{
    QStringList out;
    out << QStringLiteral("caption: %1").arg(window->windowTitle());
    dumpChildren(out, window, window);
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void settle(QWidget* window)
{
    window->show();
    // A chart fitted to its size lays itself out again: a few more rounds.
    for (int i = 0; i < 8; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

QString fitOnScreen(QWidget* window, const QRect& screen)
{
    QStringList problems;
    const QRect frame = window->frameGeometry();
    if (!screen.contains(frame))
        problems << QStringLiteral("the window (%1,%2 %3x%4) reaches beyond the screen")
                        .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (least.width() > screen.width() || least.height() > screen.height())
        problems << QStringLiteral("its layout needs %1x%2").arg(least.width()).arg(least.height());
    return problems.join(QStringLiteral("; "));
}

void ScreenshotSession::capture(QWidget* window, const QString& name)
{
    if (window == opening_ && opening_ && openingSize_.isValid() && window->size() != openingSize_) {
        // The same state at the size the window opens at, then as it was.
        const QRect was = window->geometry();
        window->resize(openingSize_);
        captureNow(window, name + QStringLiteral("_opening"));
        window->setGeometry(was);
    }
    captureNow(window, name);
}

void ScreenshotSession::captureNow(QWidget* window, const QString& name)
{
    settle(window);
    QDir().mkpath(dir_);
    const QString base = QStringLiteral("%1/%2_%3").arg(dir_).arg(++count_, 2, 10, QLatin1Char('0')).arg(name);
    QString dump = dumpWidgetText(window);
    if (screen_.isValid()) {
        QPixmap shot(screen_.size());
        shot.fill(QColor(0x3a, 0x4a, 0x5c));
        QPainter painter(&shot);
        painter.drawPixmap(window->geometry().topLeft() - screen_.topLeft(), window->grab());
        painter.end();
        shot.save(base + QStringLiteral(".png"));
        const QRect g = window->frameGeometry();
        const QString misfit = fitOnScreen(window, screen_);
        dump += QStringLiteral("place: %1,%2 %3x%4 on a screen of %5x%6: %7\n")
                    .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                    .arg(screen_.width()).arg(screen_.height())
                    .arg(misfit.isEmpty() ? QStringLiteral("fits") : misfit);
        if (!misfit.isEmpty())
            misfits_ << QStringLiteral("%1: %2").arg(name, misfit);
    } else {
        window->grab().save(base + QStringLiteral(".png"));
    }
    for (const QString& line : elidedTexts(dump))
        elided_ << QStringLiteral("%1: %2").arg(name, line);
    QFile text(base + QStringLiteral(".txt"));
    if (text.open(QIODevice::WriteOnly | QIODevice::Truncate))
        text.write(dump.toUtf8());
    written_ << base;
}

QSize screenSizeArgument(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k) {
        const QString arg = QString::fromLocal8Bit(argv[k]);
        QString value;
        if (arg == QLatin1String("--screen") && k + 1 < argc)
            value = QString::fromLocal8Bit(argv[k + 1]);
        else if (arg.startsWith(QLatin1String("--screen=")))
            value = arg.mid(9);
        else
            continue;
        const QStringList parts = value.split(QLatin1Char('x'));
        bool okW = false, okH = false;
        const int w = parts.size() == 2 ? parts[0].toInt(&okW) : 0;
        const int h = parts.size() == 2 ? parts[1].toInt(&okH) : 0;
        return okW && okH && w >= 320 && h >= 240 ? QSize(w, h) : QSize();
    }
    return {};
}

void useOffscreenScreen(const QSize& size, const QString& folder)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("offscreen"))
        return;
    const QString path = folder + QStringLiteral("/screen.json");
    QFile config(path);
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    config.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
                     .arg(size.width())
                     .arg(size.height())
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
}

} // namespace kolmar::ui
