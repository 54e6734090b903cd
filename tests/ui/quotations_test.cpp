// SPDX-License-Identifier: GPL-3.0-or-later
// The sayings of the desktop program and the rules that pick one at random.
#include <QtTest>
#include <array>
#include <set>

#include "ui/main/quotations.h"

using namespace kolmar::ui;

// Checks the fixed sayings as data, and the two functions that turn a random number into an index.
// The text slots compare the joined list with the separate texts and authors. Qt Test runs a slot
// with a _data partner once per row of that table, so new boundary cases belong in the table.
class QuotationsTest : public QObject {
    Q_OBJECT
private slots:
    void everyQuotationHasTextAndAuthor()
    {
        const auto& list = quoteList();
        QCOMPARE(static_cast<int>(list.size()), QuoteCount + 1);
        for (int i = 0; i < QuoteCount; ++i) {
            const Saying& s = quoteSayings()[static_cast<std::size_t>(i)];
            QVERIFY2(!s.text.empty(), qPrintable(QString::number(i)));
            QVERIFY2(!s.author.empty(), qPrintable(QString::number(i)));
            QCOMPARE(list[static_cast<std::size_t>(i)], sayingWithAuthor(s));
            // The dash is looked for without sayingWithAuthor, so an error there cannot hide by
            // being on both sides of the comparison above.
            QVERIFY(list[static_cast<std::size_t>(i)].find(std::string(" \u2014 ") + std::string(s.author))
                    != std::string::npos);
        }
        for (const Saying& s : dedicationSayings())
            QVERIFY(!s.text.empty() && !s.author.empty());
        QVERIFY(!quizSaying().text.empty() && !quizSaying().author.empty());
    }

    void quotationsAreDistinct()
    {
        // Views compare by content, so insert reports false for a second equal text even when its
        // author differs.
        std::set<std::string_view> seen;
        for (const Saying& s : quoteSayings())
            QVERIFY2(seen.insert(s.text).second, std::string(s.text).c_str());
    }

    void introductionTextFollowsTheQuotations()
    {
        const std::string& intro = quoteList()[IntroductionIndex];
        QCOMPARE(intro, introductionText());
        // rfind from position 0 can match only at the start; the double blanks are part of the
        // expected text.
        QVERIFY(intro.rfind("1. Open a data file. 2. Press Basic RUN to analyze the raw data and calculate the "
                            "age-stage-specific consumption rate. 3. Read SASD file to calculate the finite  "
                            "predation rate (File no. 10 in your life table folder).  4. Bootstrap",
                            0)
                == 0);
        QVERIFY(intro.find("File no. 11.) \n\nLinking life table with predation rate is crucial for biological "
                           "control. It is, however, not easy.  You should try to attend my lecture. ")
                != std::string::npos);
        QVERIFY(intro.back() == ' ');
    }

    void randomQuoteIndex_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("index");
        QTest::newRow("zero") << 0.0 << 0;
        // Inputs are positions on a scale of 0 to 52, divided by 52. The position goes to the
        // nearest whole number, a half to the even one: 1.5 and 2.5 both give 2.
        QTest::newRow("just under the first half") << 0.49 / 52 << 0;
        QTest::newRow("first half goes to even 0") << 0.5 / 52 << 0;
        QTest::newRow("just over the first half") << 0.51 / 52 << 1;
        QTest::newRow("1.5 goes to even 2") << 1.5 / 52 << 2;
        QTest::newRow("2.5 goes to even 2") << 2.5 / 52 << 2;
        QTest::newRow("middle") << 0.5 << 26;
        QTest::newRow("51.5 goes to even 52") << 51.5 / 52 << 52;
        QTest::newRow("just under one") << 0.999999 << 52;
    }

    void randomQuoteIndex()
    {
        QFETCH(double, u);
        QFETCH(int, index);
        // The slot has the same name and would hide the function, hence the full qualification.
        QCOMPARE(kolmar::ui::randomQuoteIndex(u), index);
    }

    void endIndicesComeHalfAsOften()
    {
        std::array<int, QuoteCount> hits{};
        const int n = 52 * 1000;
        // The added 0.25 keeps the samples off the ties. Times 52, u is (k + 0.25) / 1000, so
        // index 0 takes k from 0 to 499, index 1 takes 500 to 1499 and index 52 takes 51500 to
        // 51999.
        for (int k = 0; k < n; ++k)
            ++hits[static_cast<std::size_t>(kolmar::ui::randomQuoteIndex((k + 0.25) / n))];
        QCOMPARE(hits[0], 500);
        QCOMPARE(hits[52], 500);
        QCOMPARE(hits[1], 1000);
        QCOMPARE(hits[51], 1000);
    }

    void dedicationBands_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("saying");
        // A band includes its lower edge but not its upper one. Saying 0 owns two bands, from 0
        // and from 0.2, with saying 1 between them.
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("0.0999") << 0.0999 << 0;
        QTest::newRow("0.1") << 0.1 << 1;
        QTest::newRow("0.1999") << 0.1999 << 1;
        QTest::newRow("0.2") << 0.2 << 0;
        QTest::newRow("0.2999") << 0.2999 << 0;
        QTest::newRow("0.3") << 0.3 << 2;
        QTest::newRow("0.8999") << 0.8999 << 2;
        QTest::newRow("0.9") << 0.9 << 3;
        QTest::newRow("0.9999") << 0.9999 << 3;
    }

    void dedicationBands()
    {
        QFETCH(double, r);
        QFETCH(int, saying);
        QCOMPARE(dedicationSayingIndex(r), saying);
    }
};

QTEST_MAIN(QuotationsTest)
#include "quotations_test.moc"
