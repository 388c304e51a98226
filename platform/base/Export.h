#pragma once

// Marks what a module offers to others; everything else in a module is hidden.
#define TALMIRO_EXPORT __attribute__((visibility("default")))
