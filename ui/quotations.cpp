#include "ui/quotations.h"
namespace kolmar::ui {
const std::vector<std::string>& quoteList() { static const std::vector<std::string> q(53, "Quotation"); return q; }
std::string introductionText() { return "Introduction"; }
int randomQuoteIndex(double u) { return static_cast<int>(u * 52); }
std::string quizQuotation() { return "Quotation"; }
}
