#pragma once

// Teaches Qt's accessibility how to present the application's own kinds of element (the piles
// with their actions, the announcer as a notification, plain frames as groups, card images as decoration). Safe to call any
// number of times.
void install_accessible_factory();
