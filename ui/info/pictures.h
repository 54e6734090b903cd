// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the information windows, drawn for Kolmar with QPainter:
// the life histories of an example cohort, the stages of an insect pest, and
// the large explanatory sheets (notes, introduction, concepts, quiz,
// dedication). Each picture is drawn on a canvas of its own logical size and
// scaled to the view that shows it.
#pragma once

#include <QSizeF>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;

namespace kolmar::ui {

// One individual of the built-in example cohort: sex code ('F', 'M' or 'N'),
// stage durations in days from the egg (a negative last one: died in that
// stage after so many days) and its consumption on each day of its life.
struct LifeHistory {
    char sex;
    std::vector<int> durations;
    std::vector<double> consumption;
};

// The 20 individuals of the example cohort drawn by the introduction.
const std::vector<LifeHistory>& exampleLifeHistories();

// A consumption list as the diagram shows it: every value when there are at
// most six, else the first four, "......" and the last two.
QString consumptionSummary(const std::vector<double>& values);

struct Picture {
    QSizeF size;
    std::function<void(QPainter&)> paint;
};

Picture lifeHistoryPicture();   // the 20 example life histories
Picture stageDamagePicture();   // which stages feed and do damage
Picture stagePesticidePicture(); // which stages a spray reaches
Picture stageRainfallPicture(); // which stages rain washes off
Picture stageMobilityPicture(); // how far each stage moves
Picture notesPicture();         // notes on recording and analysing a cohort
Picture methodPicture();        // the consumption life table and its symbols
Picture conceptsPicture();      // the method's concepts and where they are written
Picture quizPicture();          // questions on the method
Picture dedicationPicture();    // a book, a lamp and a young tree

// Shows a picture scaled to the widget, keeping its proportions, centred on
// a white ground.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(Picture picture, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Draws the picture into a rectangle of any painter (the view, an image).
    void drawPicture(QPainter& painter, const QRectF& target) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

} // namespace kolmar::ui
