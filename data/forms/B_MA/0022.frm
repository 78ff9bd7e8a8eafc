% Flanged-and-flued expansion joint (TEMA RCB-8): geometry, element functions,
% knuckle factors X, edge coefficients C, A, B (x 1e6), G, H and plate radius terms R.


 {    FLANGED-AND-FLUED JOINT ANALYSIS (TEMA)  lengths in {    moduli in {
 t.... {             Dj... {             ri... {             li... {
 t1... {             b.... {             tc... {             ID oc {
 ro... {             lo... {             t2... {             l1... {
 ts... {             Di... {             lc... {             ls... {
 a.... {             l2... {             E1... {             E2... {
 L1... {             L2... {             lam1. {             X1... {
 S1'.. {             P1... {             U1... {             lam2. {
 X2... {             S2'.. {             P2... {             U2... {
 D1... {             sisx1 {             aQ1.. {             aR1.. {
 aS1.. {             D2... {             sisx2 {             aQ2.. {
 aR2.. {             aS2.. {             D.... {             cocx1 {
 aT1.. {             z1... {             x1... {             cocx2 {
 aT2.. {             z2... {             x2... {             shsn1 {
 C1e6. {             A21e6 {             H2... {             F2-1. {
 shsn2 {             C2e6. {             A22e6 {             H3... {
 F2-2. {             F1-1. {             m.... {             B2e6. {
 rho.. {             F3-1. {             F1-2. {             k.... {
 Dele6 {             R0... {             F3-2. {             A11e6 {
 G1... {             R3... {             A12e6 {             G2... {
 R4... {             B1e6. {             H1... {             R5... {
