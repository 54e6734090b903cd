// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/life_table_parameter_table.h"

#include "reports/result_tables.h"

namespace kolmar {

const LifeTableParameterInfo* lifeTableParameter(std::string_view symbol)
{
    for (const LifeTableParameterInfo& p : kLifeTableParameterTable)
        if (symbol == p.symbol)
            return &p;
    return nullptr;
}

const LifeTableParameterInfo& lifeTableParameter(LifeTableParameter id)
{
    for (const LifeTableParameterInfo& p : kLifeTableParameterTable)
        if (p.id == id)
            return p;
    return kLifeTableParameterTable[0];
}

const GroupMean* lifeTableGroup(const LifeTable& t, LifeTableParameter id)
{
    switch (id) {
    case LifeTableParameter::APOP: return &t.APOP;
    case LifeTableParameter::TPOP: return &t.TPOP;
    case LifeTableParameter::Od: return &t.ovipositionDays;
    default: return nullptr;
    }
}

std::optional<double> lifeTableValue(const LifeTable& t, LifeTableParameter id)
{
    const LifeTableParameters& p = t.parameters;
    switch (id) {
    case LifeTableParameter::r: return p.r;
    case LifeTableParameter::lambda: return p.lambda;
    case LifeTableParameter::R0: return p.R0;
    case LifeTableParameter::T: return p.T;
    case LifeTableParameter::GRR: return p.GRR;
    case LifeTableParameter::F: return t.meanFecundityAll;
    case LifeTableParameter::Fr: return t.meanFecundityReproductive;
    default: break;
    }
    const GroupMean* g = lifeTableGroup(t, id);
    if (g && g->N > 0)
        return g->mean;
    return std::nullopt;
}

std::string meaningWithUnit(const LifeTableParameterInfo& p)
{
    return std::string(p.meaning) + " (" + p.unit + ")";
}

std::string lifeTableValueText(const LifeTableParameterInfo& p, const std::optional<double>& v)
{
    return v ? roundedText(*v, p.decimals) : std::string("-");
}

} // namespace kolmar
