// Identifiers of the test-only resources.
#pragma once

#define IDD_TEST_DIALOG     5001
#define IDC_TEST_BUTTON     5002
#define IDC_TEST_STATIC     5003
#define IDC_TEST_EDIT       5004
#define IDD_TEST_POPUP      5010
#define IDC_TEST_PLACEHOLDER 5011

// PNG pictures for the image tests (5300-5399)
#define IDP_TEST_STRIP_84       5300
#define IDP_TEST_STRIP_51       5301
#define IDP_TEST_STRIP_117      5302
#define IDP_TEST_STRIP_2        5303
#define IDP_TEST_UNDECODABLE    5304
#define IDP_TEST_ALPHA_RAMP     5305
#define IDP_TEST_NOISE          5306
#define IDP_TEST_FILTERS_STORED  5307
#define IDP_TEST_FILTERS_FIXED   5308
#define IDP_TEST_FILTERS_DYNAMIC 5309
#define IDP_TEST_NO_ALPHA        5310
#define IDP_TEST_MISSING        5399

// Translucent toolkit tests (5200-5299)
#define IDD_TT_DIALOG           5200
#define IDC_TT_BUTTON_A         5201
#define IDC_TT_BUTTON_B         5202
#define IDC_TT_CHECKBOX         5203
#define IDC_TT_RADIO_1          5204
#define IDC_TT_RADIO_2          5205
#define IDC_TT_LEFT_CHECKBOX    5206
#define IDC_TT_HIDDEN_BUTTON    5207
#define IDC_TT_DISABLED_BUTTON  5208
#define IDC_TT_LABEL            5209
#define IDC_TT_TEXT_LABEL       5210
#define IDD_TT_COMPANION        5220
#define IDC_TT_COMPANION_TEXT   5221
#define IDC_TT_COMPANION_EDIT   5222
