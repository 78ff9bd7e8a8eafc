% Flanged-and-flued joint: plate moment coefficients B, A (/1000), C, D per load case,
% radii a, b, r* per case and the element lengths.


 {   PLATE MOMENT COEFFICIENTS       stresses in {
 case      1        2        3        4        5        6        7
 B         {        {        {        {        {        {        {
 A/1000    {        {        {        {        {        {        {
 C         {        {        {        {        {        {        {
 D         {        {        {        {        {        {        {
 a         {        {        {        {        {        {        {
 b         {        {        {        {        {        {        {
 r*        {        {        {        {        {        {        {
 a ............ {                      b ............ {
 L1 ........... {                      l1 ........... {
 L2 ........... {                      l2 ........... {
 2 sqrt(a t1) . {                      2 sqrt(b t2) . {
