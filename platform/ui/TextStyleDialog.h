#pragma once

// DDSTYLE: adds and changes text styles, and makes the chosen one current.
void EditTextStyles();
