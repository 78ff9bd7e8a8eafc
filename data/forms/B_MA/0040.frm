% Flanged-and-flued joint: element hoop stresses at two points (check 2), with the
% membrane displacement w, the constants K1', K2' and the bending displacement v (x 1e6).


 {   JUNCTION ELEMENTS (CHECK 2)
 case      1        2        3        4        5        6        7
 Element {  stresses in {
 hoop      {        {        {        {        {        {        {
 allow     {        {        {        {        {        {        {
 w e6      {        {        {        {        {        {        {
 K1' e6    {        {        {        {        {        {        {
 K2' e6    {        {        {        {        {        {        {
 lam(L-s)  {        {        {        {        {        {        {
 v e6      {        {        {        {        {        {        {
 Element {  stresses in {
 hoop      {        {        {        {        {        {        {
 allow     {        {        {        {        {        {        {
 w e6      {        {        {        {        {        {        {
 K1' e6    {        {        {        {        {        {        {
 K2' e6    {        {        {        {        {        {        {
 lam(L-s)  {        {        {        {        {        {        {
 v e6      {        {        {        {        {        {        {
