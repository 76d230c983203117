// TAutoWindow: the automatic window settings a menu item or the window dialog can ask for, by
// name; the values are those the menu items carry as data.
#pragma once

enum TAutoWindow : int { awDefault = 0, awTrigonometric = 1, awProportional = 2, awFitScatter = 5 };
