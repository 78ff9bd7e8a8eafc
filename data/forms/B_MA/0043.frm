% ASME VIII-1 UHX-13.5.7 and 13.5.8, fixed tubesheet, per load case 1 to 8
% as first computed (before any elastic-plastic correction): the moment
% coefficients Q2, Q3 and Fm, the bending stress sigma against its limit
% and the shear stress tau against its limit.


 TUBESHEET BENDING AND SHEAR PER LOAD CASE
 Case  Q2       Q3       Fm       sigma    limit    tau      limit
                                {        {        {        {
 1   {        {        {        {        {        {        {
 2   {        {        {        {        {        {        {
 3   {        {        {        {        {        {        {
 4   {        {        {        {        {        {        {
 5   {        {        {        {        {        {        {
 6   {        {        {        {        {        {        {
 7   {        {        {        {        {        {        {
 8   {        {        {        {        {        {        {
