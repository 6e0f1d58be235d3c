#pragma once
/// \file schemestate.h
/// The state the main window owns for the whole run and lends to its pages.

#include "beam.h"
#include "generalscheme.h"
#include "sectioncheck.h"
#include "styledtext.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plankora::ui {

/// The scheme a design run was made on: "Общая схема" or "Упрощенная схема".
enum class CheckedScheme { general, simple };

struct SchemeState {
    std::vector<TProlet> Prolets; ///< general scheme, rebuilt by every solve
    std::vector<std::int32_t> NodeKinds;
    std::vector<TProlet> ProletsSimple; ///< simplified scheme
    std::vector<std::int32_t> NodeKindsSimple;
    float CosAlphaSimple = 1; ///< of the inclination the simplified scheme was solved at
    float MaxM = 0;           ///< kg*m, of whichever scheme was solved or checked last
    float MaxMNeg = 0;        ///< |most negative moment| of the last general solve
    float MaxMPos = 0;
    float MaxQ = 0; ///< kg
    /// Why the simplified page's last run refused its scheme (an angle out of range, too
    /// long a member); empty when it did not. A design run on that scheme says it.
    std::string SimpleRefusal;
    bool Calculated = false;
    /// The long results text of the last completed design check, which the hidden box
    /// `Report` shows and the calculation report is made from; kept until the next check
    /// completes, also while a selection or a stopped run clears `Calculated`.
    StyledText ReportText;
    SectionCheck ReportCheck;                            ///< the numbers that text was written from
    CheckedScheme ReportScheme = CheckedScheme::general; ///< the scheme that check was made on
    DeflectionLine ReportLine; ///< that check's bending line, its largest value the check's f
    /// The last completed check still describes the inputs: set when it completes, ended by
    /// any change of its scheme, of a design input or of the scheme choice, and by a
    /// selection. `Calculated` stays the permission a run gives or takes.
    bool CheckCurrent = false;
    /// A selection has drawn the chart, and on which scheme.
    bool Selected = false;
    CheckedScheme SelectionScheme = CheckedScheme::general;
    /// The chart still describes the inputs: set when a selection completes, ended by any
    /// change of its scheme, of a design input it reads or of the scheme choice.
    bool SelectionCurrent = false;

    /// The bending line a page of `scheme` draws: that of the last check while the check still
    /// describes the inputs and was made on that scheme; none otherwise.
    const DeflectionLine* currentLine(CheckedScheme scheme) const {
        return CheckCurrent && ReportScheme == scheme ? &ReportLine : nullptr;
    }
    /// The one writer of `MaxM` and `MaxQ`: a solve of either scheme (0 for a scheme that
    /// is not solved) and the forces a design run computed.
    void storeMaxima(float maxM, float maxQ) {
        MaxM = maxM;
        MaxQ = maxQ;
    }
    /// The one writer of the general scheme's lists and moments: its last solve. A
    /// configuration that cannot be solved has no maxima: none of the last beam stay.
    void storeGeneralSolution(const GeneralSolution& solution) {
        Prolets = solution.prolets;
        NodeKinds = solution.nodeKinds;
        const bool solved = !solution.refused;
        MaxMPos = solved ? solution.MaxMPos : 0;
        MaxMNeg = solved ? solution.MaxMNeg : 0;
        storeMaxima(solved ? solution.MaxM : 0, solved ? solution.MaxQ : 0);
    }
};

} // namespace plankora::ui
