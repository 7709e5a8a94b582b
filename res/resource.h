// Resource identifiers shared by the program, its resource script and the tests.
#pragma once

// Dialog templates
#define IDD_LOGIN_DIALOG        102
#define IDD_LOGIN_PAGE          147
#define IDD_GAME_DIALOG         160

// Tray menu and icon group
#define IDR_TRAY_MENU           172
#define IDR_MAINFRAME           200

// PNG pictures (resource type "PNG")
#define IDB_RECHARGE            130
#define IDB_OFFICIAL_SITE       133
#define IDB_SERVICE             134
#define IDB_FORUM               136
#define IDB_LOGO                149
#define IDB_UPDATE_FRAME1       151
#define IDB_UPDATE_FRAME2       152
#define IDB_UPDATE_FRAME3       153
#define IDB_UPDATE_FRAME4       154
#define IDB_SITE_ADDRESS        157
#define IDB_GAME_BOTTOM_EDGE    164
#define IDB_GAME_LEFT_EDGE      165
#define IDB_GAME_RIGHT_EDGE     166
#define IDB_GAME_TITLE_BAR      167
#define IDB_GAME_CLOSE          168
#define IDB_GAME_MINIMIZE       169
#define IDB_GAME_SETTINGS       170
#define IDB_GAME_HIDE           171
#define IDB_LOGIN_BACKGROUND    173
#define IDB_LOGIN_MINIMIZE      192
#define IDB_LOGIN_CLOSE         193
#define IDB_HEALTH_NOTICE       201

// The same pictures drawn at twice the scale, for 192 DPI: the 2x picture of
// a picture is its number plus IDB_2X_OFFSET, each state strip keeping its
// three bands at twice their height. tools/checks/check-art.py holds them to this.
#define IDB_2X_OFFSET           1000
#define IDB_RECHARGE_2X         1130
#define IDB_OFFICIAL_SITE_2X    1133
#define IDB_SERVICE_2X          1134
#define IDB_FORUM_2X            1136
#define IDB_LOGO_2X             1149
#define IDB_UPDATE_FRAME1_2X    1151
#define IDB_UPDATE_FRAME2_2X    1152
#define IDB_UPDATE_FRAME3_2X    1153
#define IDB_UPDATE_FRAME4_2X    1154
#define IDB_SITE_ADDRESS_2X     1157
#define IDB_GAME_BOTTOM_EDGE_2X 1164
#define IDB_GAME_LEFT_EDGE_2X   1165
#define IDB_GAME_RIGHT_EDGE_2X  1166
#define IDB_GAME_TITLE_BAR_2X   1167
#define IDB_GAME_CLOSE_2X       1168
#define IDB_GAME_MINIMIZE_2X    1169
#define IDB_GAME_SETTINGS_2X    1170
#define IDB_GAME_HIDE_2X        1171
#define IDB_LOGIN_BACKGROUND_2X 1173
#define IDB_LOGIN_MINIMIZE_2X   1192
#define IDB_LOGIN_CLOSE_2X      1193
#define IDB_HEALTH_NOTICE_2X    1201

// Controls
#define IDC_OFFICIAL_SITE       1000
#define IDC_RECHARGE            1001
#define IDC_FORUM               1002
#define IDC_SERVICE             1003
#define IDC_CLOSE               1004
#define IDC_MINIMIZE            1005
#define IDC_LOGIN_PAGE          1009
#define IDC_UPDATE_LABEL        1011
#define IDC_GAME_PAGE           1012

// Tray menu commands
#define ID_TRAY_TOGGLE          32773
#define ID_TRAY_EXIT            32774

// The framework's help command
#define ID_HELP                 0xE146
