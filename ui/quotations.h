// Placeholder until the quotation list lands.
#pragma once
#include <string>
#include <vector>
namespace kolmar::ui {
const std::vector<std::string>& quoteList();
std::string introductionText();
int randomQuoteIndex(double u);
std::string quizQuotation();
}
