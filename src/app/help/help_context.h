// THelpContext: the context numbers by which windows, dialogs and menu items ask for their help
// topic, by name. Header only, so the dialogs can name their topics too.
#pragma once

// The context numbers of the topics, by name (1 to 26, as AllHelpTopics lists them).
enum THelpContext : int {
    hcNone = 0,
    hcContents = 1,
    hcEditGraphMenus = 2,
    hcCartesianGraphs = 3,
    hcParametricGraphs = 4,
    hcPolarGraphs = 5,
    hcAutoWindow = 6,
    hcWindowSettings = 7,
    hcPreferences = 8,
    hcTValues = 9,
    hcExpressionEvaluator = 10,
    hcDataMenu = 11,
    hcEditData = 12,
    hcScatterPlots = 13,
    hcRegression = 14,
    hcTextBoxes = 15,
    hcFormattingTextBoxes = 16,
    hcDrawnLines = 17,
    hcExpressionLanguage = 18,
    hcErrorMessages = 19,
    hcStatusFiles = 20,
    hcPrintingCopying = 21,
    hcImportData = 22,
    hcExportData = 23,
    hcTrace = 24,
    hcCalculate = 25,
    hcTableOfValues = 26,
};
