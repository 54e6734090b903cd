// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/quotations.h"

#include <cmath>

namespace kolmar::ui {

namespace {

constexpr std::array<Saying, QuoteCount> Quotes{{
    {"Nature does nothing in vain.", "Aristotle"},
    {"In all things of nature there is something of the marvellous.", "Aristotle"},
    {"One swallow does not make a summer.", "Aristotle"},
    {"If I have seen further it is by standing on the shoulders of giants.", "Isaac Newton"},
    {"Nature is pleased with simplicity.", "Isaac Newton"},
    {"In the fields of observation chance favours only the prepared mind.", "Louis Pasteur"},
    {"Knowledge is power.", "Francis Bacon"},
    {"Nature, to be commanded, must be obeyed.", "Francis Bacon"},
    {"Reading maketh a full man; conference a ready man; and writing an exact man.", "Francis Bacon"},
    {"Life is short, the art long, opportunity fleeting, experiment treacherous, judgement difficult.",
     "Hippocrates"},
    {"Philosophy begins in wonder.", "Plato"},
    {"The beginning is the most important part of the work.", "Plato"},
    {"The unexamined life is not worth living.", "Socrates"},
    {"You cannot step twice into the same river.", "Heraclitus"},
    {"Nature loves to hide.", "Heraclitus"},
    {"Learning without thought is labour lost; thought without learning is perilous.", "Confucius"},
    {"The mechanic, who wishes to do his work well, must first sharpen his tools.", "Confucius"},
    {"A journey of a thousand miles begins with a single step.", "Laozi"},
    {"Nature is to be found in her entirety nowhere more than in her smallest creatures.", "Pliny the Elder"},
    {"Population, when unchecked, increases in a geometrical ratio.", "Thomas Malthus"},
    {"From so simple a beginning endless forms most beautiful and most wonderful have been, and are being, "
     "evolved.",
     "Charles Darwin"},
    {"Ignorance more frequently begets confidence than does knowledge.", "Charles Darwin"},
    {"The great tragedy of Science: the slaying of a beautiful hypothesis by an ugly fact.",
     "Thomas Henry Huxley"},
    {"Science is nothing but trained and organized common sense.", "Thomas Henry Huxley"},
    {"When you can measure what you are speaking about, and express it in numbers, you know something about it.",
     "Lord Kelvin"},
    {"If you do not know the names of things, the knowledge of them is lost too.", "Carl Linnaeus"},
    {"Nature does not make jumps.", "Carl Linnaeus"},
    {"Experience does not err; only your judgements err by expecting from her what is not in her power.",
     "Leonardo da Vinci"},
    {"Philosophy is written in this grand book, the universe, which stands continually open to our gaze.",
     "Galileo Galilei"},
    {"I think, therefore I am.", "Ren\u00e9 Descartes"},
    {"Man is but a reed, the most feeble thing in nature; but he is a thinking reed.", "Blaise Pascal"},
    {"I have made this letter longer than usual, because I lack the time to make it short.", "Blaise Pascal"},
    {"Nothing can be created out of nothing.", "Lucretius"},
    {"Happy is he who has been able to learn the causes of things.", "Virgil"},
    {"Dripping water hollows out stone.", "Ovid"},
    {"It is not that we have a short time to live, but that we waste a lot of it.", "Seneca"},
    {"It is impossible for a man to learn what he thinks he already knows.", "Epictetus"},
    {"Practice is the best of all instructors.", "Publilius Syrus"},
    {"Dare to be wise.", "Horace"},
    {"Observe due measure, for right timing is in all things the most important factor.", "Hesiod"},
    {"To be ignorant of what occurred before you were born is to remain always a child.", "Cicero"},
    {"Knowing is not enough; we must apply. Willing is not enough; we must do.", "Johann Wolfgang von Goethe"},
    {"All theory, dear friend, is grey, but the golden tree of life springs ever green.",
     "Johann Wolfgang von Goethe"},
    {"Adopt the pace of nature: her secret is patience.", "Ralph Waldo Emerson"},
    {"In wildness is the preservation of the world.", "Henry David Thoreau"},
    {"To see a World in a Grain of Sand, and a Heaven in a Wild Flower.", "William Blake"},
    {"What is now proved was once only imagined.", "William Blake"},
    {"A little learning is a dangerous thing.", "Alexander Pope"},
    {"Brevity is the soul of wit.", "William Shakespeare"},
    {"Lost time is never found again.", "Benjamin Franklin"},
    {"Well done is better than well said.", "Benjamin Franklin"},
    {"Facts are stubborn things.", "John Adams"},
    {"Science is organized knowledge.", "Herbert Spencer"},
}};

constexpr Saying Quiz{"How odd it is that anyone should not see that all observation must be for or against "
                      "some view if it is to be of any service!",
                      "Charles Darwin"};

constexpr std::array<Saying, 4> Dedication{{
    {"While we teach, we learn.", "Seneca"},
    {"The mind does not require filling like a bottle, but rather, like wood, it only requires kindling.",
     "Plutarch"},
    {"He who keeps cherishing his old knowledge, so as continually to be acquiring new, may be a teacher of "
     "others.",
     "Confucius"},
    {"Those who educate children well are more to be honoured than their parents, for these only gave them "
     "life, those the art of living well.",
     "Aristotle"},
}};

} // namespace

std::string sayingWithAuthor(const Saying& saying)
{
    std::string s(saying.text);
    s += " \u2014 ";
    s += saying.author;
    return s;
}

const std::array<Saying, QuoteCount>& quoteSayings()
{
    return Quotes;
}

const std::string& introductionText()
{
    static const std::string text = std::string("1. Open a data file. 2. Press Basic RUN to analyze the raw data and calculate ")
        + "the age-stage-specific consumption rate. 3. Read SASD file to calculate the finite "
        + " predation rate (File no. 10 in your life table folder).  "
        + "4. Bootstrap (if you have life table data, you should use the same bootstrap samples in "
        + "your life table folder. File no. 11.) " + "\n" + "\n"
        + "Linking life table with predation rate is crucial for biological control. "
        + "It is, however, not easy.  You should try to attend my lecture. ";
    return text;
}

const std::vector<std::string>& quoteList()
{
    static const std::vector<std::string> list = [] {
        std::vector<std::string> l;
        l.reserve(QuoteCount + 1);
        for (const Saying& s : Quotes)
            l.push_back(sayingWithAuthor(s));
        l.push_back(introductionText());
        return l;
    }();
    return list;
}

int randomQuoteIndex(double u)
{
    const double x = 52.0 * u;
    double whole = std::floor(x);
    const double frac = x - whole;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole < 0.0)
        return 0;
    if (whole > QuoteCount - 1)
        return QuoteCount - 1;
    return static_cast<int>(whole);
}

const Saying& quizSaying()
{
    return Quiz;
}

std::string quizQuotation()
{
    return sayingWithAuthor(Quiz);
}

const std::array<Saying, 4>& dedicationSayings()
{
    return Dedication;
}

int dedicationSayingIndex(double r)
{
    if (r < 0.1)
        return 0;
    if (r < 0.2)
        return 1;
    if (r < 0.3)
        return 0;
    if (r < 0.9)
        return 2;
    return 3;
}

} // namespace kolmar::ui
